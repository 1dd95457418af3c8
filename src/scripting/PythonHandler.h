#pragma once

#include <string>

/// The game's way into its event scripts, which run in an embedded Python 3 interpreter.
class CPythonHandler final {
public:
    /// The one bridge, made at the first call.
    static CPythonHandler* Instance();

    /// Starts the interpreter, unless it runs already, and makes the keys of the module "PythonHandler" answer.
    void Init();
    /// Forgets the keys and what their handlers remember. The interpreter stays.
    void Clear();
    /// Lets go of the game's script modules that have been imported, so that the next game runs them anew from their
    /// files, and gives the module "PythonHandler" back its own functions alone: what a script kept in its module's
    /// globals, or put in the game's module, stays with the game that it ran in.
    void VergissSkriptModule();

    /// Runs "module:function argument ...", or a module's function of its own name. False when scripting is off or
    /// the module cannot be imported. A script's error is logged and goes no further.
    bool CallFunction(const std::string& aufruf);
    /// Runs the scripted event of that name for a user (an index or a person ID). Always 0.
    int CallEreignisFunction(int user, const std::string& ereignis);
};

/// The handler that shows scripted events to a manager.
class CEreignisDarstellen {
public:
    /// The user (an index or a person ID) to whom the next event that a script displays goes. Gives back the one set
    /// before.
    static int SetUser(int user);

    /// Sets the user for one script call and takes him back when it ends: a later call for which the game set nobody,
    /// another manager's weekly decision among them, shows nothing rather than show it to him. A call made inside it
    /// gives the outer call its user back.
    class CFuerAufruf {
    public:
        explicit CFuerAufruf(int user) : m_iVorher(SetUser(user)) {}
        ~CFuerAufruf() { SetUser(m_iVorher); }
        CFuerAufruf(const CFuerAufruf&) = delete;
        CFuerAufruf& operator=(const CFuerAufruf&) = delete;

    private:
        int m_iVorher;
    };
};

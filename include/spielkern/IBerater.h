#pragma once

class IPerson;

/// A players' agent.
class IBerater {
public:
    virtual IPerson* GetPerson() const = 0;

protected:
    ~IBerater() = default;
};

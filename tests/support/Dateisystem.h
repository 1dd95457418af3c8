#pragma once

#include <filesystem>
#include <string>

#include <sys/mount.h>

/// A small file system of its own at the path, mounted for the object's life: read-only, or so small that a savegame
/// fills it. None where the process may not mount one.
class CEigenesDateisystem {
public:
    CEigenesDateisystem(const std::string& pfad, bool nurLesen) : m_strPfad(std::filesystem::absolute(pfad)) {
        std::filesystem::create_directories(m_strPfad);
        m_bGemountet = mount("tmpfs", m_strPfad.c_str(), "tmpfs", nurLesen ? MS_RDONLY : 0, "size=64k") == 0;
    }
    ~CEigenesDateisystem() {
        if (m_bGemountet) umount(m_strPfad.c_str());
    }
    CEigenesDateisystem(const CEigenesDateisystem&) = delete;
    CEigenesDateisystem& operator=(const CEigenesDateisystem&) = delete;

    bool Gemountet() const { return m_bGemountet; }
    const std::string& Pfad() const { return m_strPfad; }

private:
    std::string m_strPfad;
    bool m_bGemountet = false;
};

#pragma once

#include <memory>
#include <optional>

/// Working lists of a function, kept from one call to the next on each thread, so that a call allocates nothing once
/// they have grown. A call that begins while another holds them takes lists of its own, which end with it. The lists
/// keep what the last call left in them: a caller empties or fills them first.
template <class T>
class TArbeitslisten {
public:
    TArbeitslisten() : m_pListen(Belegt() ? &m_Eigene.emplace() : &Gemeinsame()), m_bGemeinsam(!Belegt()) {
        if (m_bGemeinsam) Belegt() = true;
    }
    ~TArbeitslisten() {
        if (m_bGemeinsam) Belegt() = false;
    }
    TArbeitslisten(const TArbeitslisten&) = delete;
    TArbeitslisten& operator=(const TArbeitslisten&) = delete;
    T& operator*() const { return *m_pListen; }
    T* operator->() const { return m_pListen; }

private:
    static T& Gemeinsame() {
        // On the heap, so that the library's static thread storage holds a pointer, not the lists.
        thread_local std::unique_ptr<T> listen;
        if (!listen) listen = std::make_unique<T>();
        return *listen;
    }
    static bool& Belegt() {
        thread_local bool belegt = false;
        return belegt;
    }
    std::optional<T> m_Eigene;
    T* m_pListen;
    bool m_bGemeinsam;
};

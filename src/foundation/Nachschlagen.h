#pragma once

/// The value stored under a key, or null.
template <class Map>
const typename Map::mapped_type* Eintrag(const Map& map, const typename Map::key_type& schluessel) {
    const auto eintrag = map.find(schluessel);
    return eintrag == map.end() ? nullptr : &eintrag->second;
}

/// The value stored under a key, or `ersatz` when there is none.
template <class Map>
typename Map::mapped_type WertOder(const Map& map, const typename Map::key_type& schluessel,
                                   typename Map::mapped_type ersatz = {}) {
    const auto* wert = Eintrag(map, schluessel);
    return wert ? *wert : ersatz;
}

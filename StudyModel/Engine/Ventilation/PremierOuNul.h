#pragma once
// Look-up in an owning list: the first item that satisfies the predicate, or
// nullptr.
template <class Liste, class Predicat>
auto PremierOuNul(const Liste &liste, Predicat predicat) -> decltype(liste.front().get())
{
    for (const auto &item : liste)
        if (predicat(*item))
            return item.get();
    return nullptr;
}

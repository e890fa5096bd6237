#pragma once
// Ordered list that owns its items: the component list of a network, the
// floors of a conduit and the conduits of a study. Removing an item destroys
// it. Indexes are 0-based; an index outside the list is refused (nullptr or
// false), never read or written past the end.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class TListePossedante {
public:
    TListePossedante() = default;
    TListePossedante(const TListePossedante &) = delete;
    TListePossedante &operator=(const TListePossedante &) = delete;
    TListePossedante(TListePossedante &&) noexcept = default;
    TListePossedante &operator=(TListePossedante &&) noexcept = default;

    int Count() const { return static_cast<int>(FItems.size()); }

    // The item at Index; nullptr outside the list.
    T *GetItem(int Index) const
    {
        return IndexValide(Index) ? FItems[static_cast<std::size_t>(Index)].get() : nullptr;
    }

    // Puts Value at Index, destroying the item it replaces. False (and Value
    // destroyed) outside the list or for an empty Value.
    bool SetItem(int Index, std::unique_ptr<T> Value)
    {
        if (!IndexValide(Index) || !Value)
            return false;
        FItems[static_cast<std::size_t>(Index)] = std::move(Value);
        return true;
    }

    // Appends the item and returns its index; -1 for an empty pointer.
    int Add(std::unique_ptr<T> pObject)
    {
        if (!pObject)
            return -1;
        FItems.push_back(std::move(pObject));
        return Count() - 1;
    }

    // Inserts at pIndex (0 to Count); the following items move up by one.
    bool Insert(int pIndex, std::unique_ptr<T> pObject)
    {
        if (pIndex < 0 || pIndex > Count() || !pObject)
            return false;
        FItems.insert(FItems.begin() + pIndex, std::move(pObject));
        return true;
    }

    // Removes and destroys the item at Index.
    bool Delete(int Index)
    {
        if (!IndexValide(Index))
            return false;
        FItems.erase(FItems.begin() + Index);
        return true;
    }

    // Removes the item at Index and hands it to the caller.
    std::unique_ptr<T> Extract(int Index)
    {
        if (!IndexValide(Index))
            return nullptr;
        std::unique_ptr<T> item = std::move(FItems[static_cast<std::size_t>(Index)]);
        FItems.erase(FItems.begin() + Index);
        return item;
    }

    // Destroys every item, from the last to the first.
    void Clear()
    {
        while (!FItems.empty())
            FItems.pop_back();
    }

    // Range-for over the items (T*).
    class Iterateur {
    public:
        using Base = typename std::vector<std::unique_ptr<T>>::const_iterator;
        explicit Iterateur(Base b) : FBase(b) {}
        T *operator*() const { return FBase->get(); }
        Iterateur &operator++()
        {
            ++FBase;
            return *this;
        }
        bool operator!=(const Iterateur &autre) const { return FBase != autre.FBase; }

    private:
        Base FBase;
    };
    Iterateur begin() const { return Iterateur(FItems.cbegin()); }
    Iterateur end() const { return Iterateur(FItems.cend()); }

protected:
    ~TListePossedante() { Clear(); }

private:
    bool IndexValide(int Index) const { return Index >= 0 && Index < Count(); }

    std::vector<std::unique_ptr<T>> FItems;
};

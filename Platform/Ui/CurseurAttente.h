#pragma once
// The busy cursor for the life of the object: the cursor shown before comes
// back when it dies, also when the work in between throws.
namespace Platform {

class CurseurAttente {
public:
    CurseurAttente();
    ~CurseurAttente();
    CurseurAttente(const CurseurAttente &) = delete;
    CurseurAttente &operator=(const CurseurAttente &) = delete;
};

} // namespace Platform

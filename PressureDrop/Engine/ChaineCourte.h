#pragma once
// Fixed-capacity single-byte text of the fixed tables (at most N characters,
// stored in Latin-1, cut at the capacity when set). A blank value is empty.
#include <QString>

#include <array>
#include <cstdint>
#include <cstring>

template <int N>
class TChaineCourte {
    static_assert(N > 0 && N < 256, "a short string holds 1 to 255 characters");

public:
    TChaineCourte() = default;
    explicit TChaineCourte(const QString &texte) { Affecte(texte); }

    void Affecte(const QString &texte)
    {
        const QByteArray octets = texte.left(N).toLatin1();
        m_longueur = static_cast<uint8_t>(octets.size() < N ? octets.size() : N);
        std::memcpy(m_octets.data(), octets.constData(), m_longueur);
    }
    TChaineCourte &operator=(const QString &texte)
    {
        Affecte(texte);
        return *this;
    }
    QString Texte() const { return QString::fromLatin1(m_octets.data(), m_longueur); }
    int Longueur() const { return m_longueur; }
    bool EstVide() const { return m_longueur == 0; }
    void Vide() { m_longueur = 0; }
    static constexpr int Capacite = N;

private:
    uint8_t m_longueur = 0;
    std::array<char, N> m_octets{};
};

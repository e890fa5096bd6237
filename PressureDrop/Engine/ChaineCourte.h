#pragma once
// Fixed-capacity single-byte text of the fixed tables (at most N characters,
// stored in the Windows-1252 code page, cut at the capacity when set). A
// blank value is empty.
#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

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
        // Converted first, then cut at the capacity in bytes. Latin-1 stands
        // in only where the platform has no Windows-1252 codec.
        thread_local QStringEncoder encodeur("windows-1252", QStringConverter::Flag::Stateless);
        const QByteArray octets = encodeur.isValid() ? QByteArray(encodeur.encode(texte)) : texte.toLatin1();
        m_longueur = static_cast<uint8_t>(octets.size() < N ? octets.size() : N);
        std::memcpy(m_octets.data(), octets.constData(), m_longueur);
    }
    TChaineCourte &operator=(const QString &texte)
    {
        Affecte(texte);
        return *this;
    }
    QString Texte() const
    {
        thread_local QStringDecoder decodeur("windows-1252", QStringConverter::Flag::Stateless);
        const QByteArrayView octets(m_octets.data(), m_longueur);
        return decodeur.isValid() ? QString(decodeur.decode(octets)) : QString::fromLatin1(octets);
    }
    int Longueur() const { return m_longueur; }
    bool EstVide() const { return m_longueur == 0; }
    void Vide() { m_longueur = 0; }
    static constexpr int Capacite = N;

private:
    uint8_t m_longueur = 0;
    std::array<char, N> m_octets{};
};

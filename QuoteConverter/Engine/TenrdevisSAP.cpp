/*
 * Decodes a 256-byte quote record into the fields the converter uses, and keeps the table of 1000
 * line entries. Every entry starts as the template entry, and indexes are 1-based and checked.
 */
#include "QuoteConverter/Engine/TenrdevisSAP.h"

#include <algorithm>
#include <stdexcept>

namespace {

QByteArray litChaine(const TamponEnrDevis &octets, DispositionEnrDevis::ChampChaine champ)
{
    // The field's first byte is its length, clamped to the capacity. Example: CommDev has its
    // length byte at 58; a length of 50 yields 40 bytes, from 59 to 98.
    const qsizetype longueur = std::min<qsizetype>(octets[champ.position], champ.capacite);
    return QByteArray(reinterpret_cast<const char *>(octets.data()) + champ.position + 1, longueur);
}

qint32 litEntier32(const TamponEnrDevis &octets, qsizetype position)
{
    quint32 valeur = 0;
    // Little-endian: the byte at position + 3 is shifted in first, so bytes 01 00 00 00 give 1 and
    // FF FF FF FF give -1.
    for (int i = 3; i >= 0; --i)
        valeur = (valeur << 8) | octets[position + i];
    return static_cast<qint32>(valeur); // two's complement, well defined since C++20
}

} // namespace

TenrdevisSAP DecodeEnrDevis(const TamponEnrDevis &octets)
{
    namespace D = DispositionEnrDevis;
    TenrdevisSAP enr;
    enr.CodDevis = litChaine(octets, D::CodDevis);
    enr.CodimpDev = litChaine(octets, D::CodimpDev);
    enr.QteDev = litEntier32(octets, D::QteDev);
    enr.CommDev = litChaine(octets, D::CommDev);
    enr.ValCaracDev = litChaine(octets, D::ValCaracDev);
    enr.Rens0Dev = litChaine(octets, D::Rens0Dev);
    return enr;
}

const TenrdevisSAP &EnrInitDevSap()
{
    static const TenrdevisSAP modele{QByteArrayLiteral("0"), {}, 0, {}, {}, {}};
    return modele;
}

tabdevis::tabdevis()
    : m_lignes(NbLignes, EnrInitDevSap())
{
}

std::size_t tabdevis::indice(int v)
{
    if (v < 1 || v > NbLignes)
        throw std::out_of_range("tabdevis: ligne hors du tableau");
    // Example: entry 1 is m_lignes[0] and entry 1000 is m_lignes[999]; 0 or 1001 throws.
    return static_cast<std::size_t>(v - 1);
}

TenrdevisSAP &tabdevis::ligne(int v)
{
    return m_lignes[indice(v)];
}

const TenrdevisSAP &tabdevis::ligne(int v) const
{
    return m_lignes[indice(v)];
}

void tabdevis::reinitialise()
{
    std::fill(m_lignes.begin(), m_lignes.end(), EnrInitDevSap());
}

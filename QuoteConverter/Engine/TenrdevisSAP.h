#pragma once
// One line record of the binary quote file (".DEV") and the line table the
// converter fills from it.
//
// On disk a record is 256 bytes, little-endian, with length-prefixed 8-bit
// strings (one length byte, then the field's capacity of characters). The
// record is decoded field by field from its bytes; the fields the converter
// does not use (the doubles, the class and characteristic names) are skipped.
#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <vector>

namespace DispositionEnrDevis {
// Size of one record of the file.
constexpr qsizetype TailleEnr = 256;
// Size of the block that follows the three headers from version 5 on.
constexpr qsizetype TailleBlocVersion5 = 2048;

// A length-prefixed string: offset of its length byte and its capacity.
struct ChampChaine {
    qsizetype position;
    qsizetype capacite;
};
constexpr ChampChaine CodDevis{0, 18};
constexpr ChampChaine CodimpDev{19, 18};
constexpr qsizetype QteDev = 38; // 32-bit signed integer
constexpr ChampChaine CommDev{58, 40};
constexpr ChampChaine ValCaracDev{165, 30};
constexpr ChampChaine Rens0Dev{196, 59};
} // namespace DispositionEnrDevis

// The bytes of one record as read from the file.
using TamponEnrDevis = std::array<unsigned char, DispositionEnrDevis::TailleEnr>;

// The fields of a line record that the converter uses. Strings keep their
// 8-bit bytes (Windows-1252) as stored; they are decoded when they enter the
// XML document.
struct TenrdevisSAP {
    QByteArray CodDevis;    // article code, "0" on a tag line
    QByteArray CodimpDev;   // tag ("<COMM>", "<CARAC>"...); version and date in header 1
    qint32 QteDev = 0;      // quantity
    QByteArray CommDev;     // designation, comment text or option text
    QByteArray ValCaracDev; // characteristic of an option line
    QByteArray Rens0Dev;    // "characteristic;value" of an option line, when present

    bool operator==(const TenrdevisSAP &) const = default;
};

// Decodes a record from its 256 bytes. A length byte larger than the field's
// capacity is clamped to it, so a string never reaches into the next field.
TenrdevisSAP DecodeEnrDevis(const TamponEnrDevis &octets);

// The template entry of the line table: code "0", everything else empty or 0.
// It is never a valid line.
const TenrdevisSAP &EnrInitDevSap();

// The line table: entries 1 to 1000.
class tabdevis
{
public:
    static constexpr int NbLignes = 1000;

    tabdevis();

    // Entry v, 1 <= v <= NbLignes; any other index throws std::out_of_range.
    TenrdevisSAP &ligne(int v);
    const TenrdevisSAP &ligne(int v) const;

    // Every entry back to EnrInitDevSap.
    void reinitialise();

private:
    static std::size_t indice(int v);

    std::vector<TenrdevisSAP> m_lignes;
};

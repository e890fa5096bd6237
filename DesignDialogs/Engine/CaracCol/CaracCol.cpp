/*
 * Holds the fixed option data of the conduit characteristics: three RAL code tables turned into
 * display items, ten named accessory lists and a shared table of shutter dimensions. Each RAL item
 * is the code and finish followed by a gloss percentage chosen from the finish, and ListeRal
 * builds the three lists once and hands out references to them. Accessory lists are looked up by
 * code, with "L_" added and letter case ignored. The dimension table is one static array that
 * every caller of TableauDimensions shares, and ViderTableauDimensions resets it in place.
 */
#include "DesignDialogs/Engine/CaracCol/CaracCol.h"

#include <iterator>

namespace {

// 166 codes and finishes, in the order of the list.
const char *const kRal1[] = {
    "9018 mat", "9016 mat", "9010 std", "9010 mat", "9010 sat", "1001 sat", "1002 sat", "1011 sat", "1013 sat",
    "1013 mat", "1014 sat", "1014 mat", "1015 sat", "1015 mat", "1019 sat", "1020 sat", "1024 sat", "3007 sat",
    "3009 sat", "3012 sat", "3022 sat", "3022 mat", "5000 sat", "5000 mat", "5001 sat", "5001 mat", "5003 sat",
    "5003 mat", "5004 sat", "5007 sat", "5007 mat", "5008 sat", "5008 mat", "5009 sat", "5009 mat", "5011 sat",
    "5012 sat", "5012 mat", "5014 sat", "5014 mat", "5015 sat", "5015 mat", "5017 sat", "5018 sat", "5019 sat",
    "5019 mat", "6003 sat", "6003 mat", "6005 sat", "6007 sat", "6007 mat", "6008 sat", "6009 sat", "6009 mat",
    "6011 sat", "6011 mat", "6012 sat", "6013 sat", "6013 mat", "6014 sat", "6015 sat", "6015 sat", "6019 sat",
    "6020 sat", "6020 mat", "6021 sat", "6025 sat", "6027 sat", "6027 mat", "7000 sat", "7000 mat", "7001 sat",
    "7003 sat", "7003 mat", "7004 sat", "7004 mat", "7005 sat", "7006 sat", "7008 sat", "7010 sat", "7010 mat",
    "7011 sat", "7011 mat", "7012 sat", "7013 sat", "7013 mat", "7015 sat", "7015 mat", "7016 sat", "7016 mat",
    "7021 sat", "7021 mat", "9010 std", "9010 mat", "9010 sat", "1001 sat", "1002 sat", "1011 sat", "1013 sat",
    "1013 mat", "1014 sat", "1014 mat", "1015 sat", "1015 mat", "1019 sat", "1020 sat", "1024 sat", "3007 sat",
    "3009 sat", "3012 sat", "7022 mat", "7023 sat", "7023 mat", "7024 sat", "7024 mat", "7030 sat", "7030 mat",
    "8024 mat", "8025 sat", "8025 mat", "8077 sat", "9001 sat", "9001 mat", "9002 sat", "9002 mat", "9003 sat",
    "8007 sat", "8008 sat", "8011 sat", "8012 sat", "8014 sat", "8014 sat", "8014 mat", "8015 sat", "8016 sat",
    "7038 sat", "7038 mat", "7039 sat", "7039 mat", "7042 sat", "7042 mat", "7043 sat", "7043 mat", "8000 sat",
    "7031 sat", "7032 sat", "7032 mat", "7035 sat", "7035 mat", "7036 sat", "7036 mat", "7037 sat", "7037 mat",
    "8016 mat", "8017 sat", "8017 mat", "8019 sat", "8019 mat", "8022 sat", "8022 mat", "8024 sat", "9005 sat",
    "9011 sat", "9016 sat", "9018 sat", "9016 mat",
};
// 94 codes and finishes, in the order of the list.
const char *const kRal2[] = {
    "9021 sat", "1000 sat", "1017 sat", "1019 mat", "1033 sat", "2012 sat", "3011 sat", "3014 sat", "3015 sat",
    "3015 mat", "3016 sat", "4002 sat", "4005 sat", "4009 sat", "4009 mat", "5002 sat", "5002 mat", "5004 mat",
    "5005 sat", "5010 sat", "5010 mat", "5011 mat", "5013 sat", "5013 mat", "5020 sat", "5020 mat", "5021 sat",
    "5022 sat", "5022 mat", "5023 sat", "5023 mat", "5024 sat", "6000 sat", "6000 mat", "6001 sat", "7034 mat",
    "7040 sat", "7040 mat", "7044 sat", "7044 mat", "7045 sat", "7046 sat", "7047 sat", "7047 mat", "6029 sat",
    "6029 mat", "6032 sat", "6033 sat", "6034 sat", "7002 sat", "7002 mat", "7005 mat", "7009 sat", "6016 sat",
    "6017 sat", "6018 sat", "6022 sat", "6024 sat", "6026 sat", "6026 mat", "6028 sat", "6028 mat", "6002 sat",
    "6002 mat", "6004 sat", "6004 mat", "6005 mat", "6006 sat", "6006 mat", "6010 sat", "6012 mat", "7009 mat",
    "7012 mat", "7026 sat", "7026 mat", "7031 mat", "7033 sat", "7033 mat", "7034 sat", "8001 sat", "8002 sat",
    "8003 sat", "8004 sat", "8004 mat", "8011 mat", "8015 mat", "8023 sat", "9004 mat", "9004 sat", "8028 sat",
    "8023 mat", "8027 sat", "9017 sat", "9017 mat",
};
// 51 codes and finishes, in the order of the list.
const char *const kRal4[] = {
    "3001 sat", "2001 sat", "4003 sat", "4010 sat", "6018 mat", "6021 mat", "6031 sat", "9006 mat", "9007 mat",
    "1004 sat", "1021 mat", "3007 mat", "3013 sat", "3017 sat", "3018 sat", "3020 sat", "3020 mat", "3027 sat",
    "3031 sat", "3031 mat", "3002 sat", "3002 mat", "3003 sat", "3003 mat", "3004 sat", "3004 mat", "3005 sat",
    "3005 mat", "1027 sat", "1028 sat", "1032 sat", "1032 mat", "1034 sat", "1036 sat", "2000 sat", "2000 mat",
    "1004 mat", "1005 sat", "1006 sat", "1006 mat", "1007 sat", "1012 sat", "1016 sat", "1018 sat", "1021 sat",
    "2002 mat", "3000 mat", "2010 sat", "2008 mat", "2003 sat", "3000 sat",
};

// "code finish (gloss%?5%)": 30 for "mat", 70 for "sat", 55 for "std", and
// 80 for the one "1036 sat".
QString ItemRal(const QString &codeFinition)
{
    // The gloss comes from the text's ending: "1013 mat" gives "1013 mat (30%?5%)", "9010 std"
    // keeps the default 55, "7011 sat" gives 70, and only the exact text "1036 sat" gets 80.
    int brillance = 55;
    if (codeFinition.endsWith(QLatin1String("mat")))
        brillance = 30;
    else if (codeFinition.endsWith(QLatin1String("sat")))
        brillance = codeFinition == QLatin1String("1036 sat") ? 80 : 70;
    return QStringLiteral("%1 (%2%?5%)").arg(codeFinition).arg(brillance);
}

// The array is taken by reference, so N is the table's own length; each entry is read as Latin-1
// and formatted by ItemRal, and table order is kept.
template <std::size_t N>
QStringList ListeItems(const char *const (&codes)[N])
{
    QStringList liste;
    for (const char *c : codes)
        liste.append(ItemRal(QString::fromLatin1(c)));
    return liste;
}

struct TListeAccessoire {
    const char *nom;
    std::initializer_list<const char *> items;
};

// The order here is the order NomsListesAccessoires returns, and ListeAccessoire returns the first
// entry whose name matches.
const TListeAccessoire kListesAccessoires[] = {
    {"L_SOBU1", {"TOUT EN UN 4.7A + IPDP"}},
    {"L_FEKLO2", {"TOUT EN UN 2V/DES-BI 16.7A", "TOUT EN UN 2V/CONF-BI 16.7A"}},
    {"L_GIWRA2", {"TOUT EN UN2V/DES-DAH16.7A+IPDP", "TOUT EN UN 2V/CONF-DAH 16.7AT"}},
    {"L_SOBU2", {"TOUT EN UN 16.7A+IPDP"}},
    {"L_XAMO1", {"INTER.7.5KW 1V TRI GURBIX"}},
    {"L_XAMO2", {"INTER.7.5KW 2V TRI GURBIX"}},
    {"L_RUDO1", {"PRESSOST.GV.40-300PA GURBIX"}},
    {"L_RUDO2", {"PRESSOST.GV.100-1000PA GURBIX"}},
    {"L_rudo12", {"PRESSOST.PV.40-300PA GURBIX"}},
    {"L_RUDO22", {"PRESSOST.PV.100-1000PA GURBIX"}},
};

} // namespace

QStringList NomsListesAccessoires()
{
    QStringList noms;
    for (const TListeAccessoire &l : kListesAccessoires)
        noms.append(QString::fromLatin1(l.nom));
    return noms;
}

QStringList ListeAccessoire(const QString &codeAccessoire)
{
    // An empty code gives "L_", which matches no entry, so the result is an empty list.
    const QString nom = QStringLiteral("L_") + codeAccessoire;
    for (const TListeAccessoire &l : kListesAccessoires) {
        if (nom.compare(QLatin1String(l.nom), Qt::CaseInsensitive) != 0)
            continue;
        QStringList items;
        for (const char *item : l.items)
            items.append(QString::fromLatin1(item));
        return items;
    }
    return {};
}

const QStringList &ListeRal(int groupe)
{
    // All three lists are built together on the first call, because every declaration comes before
    // the switch, and are reused afterwards; the references returned stay valid for the rest of
    // the program.
    static const QStringList ral1 = ListeItems(kRal1);
    static const QStringList ral2 = ListeItems(kRal2);
    static const QStringList ral4 = ListeItems(kRal4);
    static const QStringList aucune;
    switch (groupe) {
    case 1: return ral1;
    case 2: return ral2;
    // Group 3 is the table named kRal4.
    case 3: return ral4;
    // Any other group, 0 and negative values included, gets the shared empty list.
    default: return aucune;
    }
}

QString PremierRalAffiche(int groupe)
{
    switch (groupe) {
    // Each text is written in ItemRal's format. For groups 2 and 3 it equals the first item of the
    // matching list; for group 1 it is an item further down the list.
    case 1: return QStringLiteral("7011 mat (30%?5%)");
    case 2: return QStringLiteral("9021 sat (70%?5%)");
    case 3: return QStringLiteral("3001 sat (70%?5%)");
    default: return QString();
    }
}

std::array<TLigneDimension, kLignesTableauDimensions> &TableauDimensions()
{
    // Built once, on the first call, as 500 default rows with empty labels and both numbers 0.
    static std::array<TLigneDimension, kLignesTableauDimensions> tableau;
    return tableau;
}

void ViderTableauDimensions()
{
    // Each of the 500 rows is reset in place by assigning a default row, so the array, and any
    // reference taken from TableauDimensions, stays the same.
    for (TLigneDimension &ligne : TableauDimensions())
        ligne = TLigneDimension{};
}

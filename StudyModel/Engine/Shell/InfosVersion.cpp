/*
 * Turns a platform version resource into a TVersion. Its numbers are cut to 16 bits, its flags,
 * systems, file type and subtype are mapped through tables onto the program's own codes, and its
 * named strings are copied. The dotted version text uses only the parts the caller asked for in
 * PartiesVersion. TextesVersion builds the display texts from the resource given by
 * Platform::ressourceVersion() once, on first call, and returns that same object afterwards.
 */
#include "StudyModel/Engine/Shell/InfosVersion.h"

namespace {
struct Correspondance {
    uint32_t valeurFixe;
    uint8_t valeur;
};

// Fixed file types 1, 2, 3, 4, 5, 7 become 1 to 6.
const Correspondance kTypes[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {7, 6}};

uint8_t typeFichier(uint32_t type)
{
    // A type missing from kTypes gives 0.
    for (const Correspondance &c : kTypes)
        if (c.valeurFixe == type)
            return c.valeur;
    return 0;
}

// This takes the already mapped type. Driver subtypes 1 to 9 become 2 to 10, with 1 for any other;
// font subtypes 1 to 3 become 12 to 14, with 11 for any other. For example, driver subtype 3 gives
// 4.
uint8_t sousTypeFichier(uint8_t type, uint32_t sousType)
{
    if (type == 3) // driver: printer .. sound
        return sousType >= 1 && sousType <= 9 ? static_cast<uint8_t>(sousType + 1) : 1;
    if (type == 4) // font: raster, vector, TrueType
        return sousType >= 1 && sousType <= 3 ? static_cast<uint8_t>(sousType + 11) : 11;
    return 0;
}

uint8_t drapeaux(uint32_t fixe)
{
    const uint32_t bits[] = {1, 16, 4, 2, 8, 32}; // debug, inferred, patched, pre-release, private, special
    uint8_t ensemble = 0;
    // Bit i of the result is set when bits[i] is set in the input. An input of 16 therefore gives
    // 2, which is bit 1.
    for (int i = 0; i < 6; ++i)
        if (fixe & bits[i])
            ensemble |= static_cast<uint8_t>(1u << i);
    return ensemble;
}

// Each system is present when all the bits of its constant are set (VOS_OS232
// and VOS__PM32 are made of two bits).
struct BitsSysteme {
    uint32_t masque;
    TVersion::Systeme systeme;
};
const BitsSysteme kSystemes[] = {
    {0x00010000u, TVersion::Dos}, {0x00020000u, TVersion::Os216},    {0x00030000u, TVersion::Os232},
    {0x00040000u, TVersion::Nt},  {0x1u, TVersion::Windows16},       {0x2u, TVersion::Pm16},
    {0x3u, TVersion::Pm32},       {0x4u, TVersion::Windows32},
};

uint16_t systemes(uint32_t os)
{
    uint16_t s = 0;
    // A value holding both bits of a two-bit mask also matches each one-bit mask inside it, so
    // several systems can be set from one field.
    for (const BitsSysteme &b : kSystemes)
        if ((os & b.masque) == b.masque)
            s |= b.systeme;
    return s;
}

struct NomLangue {
    uint16_t identifiant;
    const char *nom;
};
const NomLangue kLangues[] = {
    {0x0000, "Langue neutre"},          {0x040C, "Français (France)"},   {0x080C, "Français (Belgique)"},
    {0x0C0C, "Français (Canada)"},      {0x100C, "Français (Suisse)"},   {0x0409, "Anglais (États-Unis)"},
    {0x0809, "Anglais (Royaume-Uni)"}, {0x0407, "Allemand (Allemagne)"}, {0x0410, "Italien (Italie)"},
    {0x0C0A, "Espagnol (Espagne)"},     {0x0413, "Néerlandais (Pays-Bas)"},
};
} // namespace

QString NomLangueSysteme(uint16_t identifiant)
{
    for (const NomLangue &l : kLangues)
        if (l.identifiant == identifiant)
            return QString::fromUtf8(l.nom).left(80);
    return QStringLiteral("Langue inconnue");
}

void LireInfosVersion(const std::optional<Platform::RessourceVersion> &ressource, TVersion &version)
{
    // Only the caller's choices survive the reset: which parts to show, the two-digit minor, and
    // the file name. Every field read from a resource starts empty, so a missing resource leaves
    // them empty.
    TVersion vide;
    vide.PartiesVersion = version.PartiesVersion;
    vide.MineurDeuxChiffres = version.MineurDeuxChiffres;
    vide.NomFichier = version.NomFichier;
    version = vide;
    if (!ressource)
        return;
    const Platform::RessourceVersion &r = *ressource;
    // Each number keeps only its low 16 bits.
    const auto mot = [](int v) { return static_cast<uint16_t>(v & 0xFFFF); };
    version.Majeur = mot(r.fixe.majeur);
    version.Mineur = mot(r.fixe.mineur);
    version.Revision = mot(r.fixe.revision);
    version.Construction = mot(r.fixe.construction);
    version.Drapeaux = drapeaux(r.drapeaux);
    version.Systemes = systemes(r.systeme);
    version.TypeFichier = typeFichier(r.type);
    version.SousTypeFichier = sousTypeFichier(version.TypeFichier, r.sousType);

    QString texte = QString::number(version.Majeur);
    if (version.PartiesVersion & TVersion::PartieMineur)
        texte += QLatin1Char('.') + (version.MineurDeuxChiffres ? QStringLiteral("%1").arg(version.Mineur, 2, 10, QLatin1Char('0'))
                                                                : QString::number(version.Mineur));
    if (version.PartiesVersion & TVersion::PartieRevision)
        texte += QLatin1Char('.') + QString::number(version.Revision);
    if (version.PartiesVersion & TVersion::PartieConstruction)
        texte += QLatin1Char('.') + QString::number(version.Construction);
    version.VersionFichierTexte = texte;

    version.Langue = r.langue;
    version.PageDeCode = r.pageDeCode;
    version.NomLangue = NomLangueSysteme(r.langue);
    // The code page goes through the same language table, so a code page not listed there gives
    // "Langue inconnue".
    version.NomLangue2 = NomLangueSysteme(r.pageDeCode);
    const auto chaine = [&r](const char *nom) { return r.chaines.value(QLatin1String(nom)); };
    version.NomSociete = chaine("CompanyName");
    version.DescriptionFichier = chaine("FileDescription");
    version.NomInterne = chaine("InternalName");
    version.Copyright = chaine("LegalCopyright");
    version.MarquesDeposees = chaine("LegalTradeMarks");
    version.NomFichierOrigine = chaine("OriginalFileName");
    version.NomProduit = chaine("ProductName");
    version.VersionProduit = chaine("ProductVersion");
    version.Commentaires = chaine("Comments");
}

void LireInfosVersion(TVersion &version)
{
    // The program's own resource is read only when no file name is set; otherwise the version is
    // left reset.
    LireInfosVersion(version.NomFichier.isEmpty() ? Platform::ressourceVersion() : std::nullopt, version);
}

TTextesVersion TextesVersionDe(const TVersion &version)
{
    TTextesVersion t;
    // The product name falls back to the file description when it is empty.
    t.Produit = version.NomProduit.isEmpty() ? version.DescriptionFichier : version.NomProduit;
    t.VersionProduit = t.VersionProduitAffichee = version.VersionProduit;
    t.Copyright = version.Copyright;
    t.Commentaires = version.Commentaires;
    t.NomInterne = version.NomInterne;
    // VersionNumerotee always shows all four numbers, whatever PartiesVersion holds.
    t.VersionNumerotee = QStringLiteral("%1.%2.%3.%4")
                             .arg(version.Majeur)
                             .arg(version.Mineur)
                             .arg(version.Revision)
                             .arg(version.Construction);
    return t;
}

const TTextesVersion &TextesVersion()
{
    // The static is initialised once, on the first call; the C++ language makes that
    // initialisation thread-safe.
    static const TTextesVersion textes = [] {
        TVersion v;
        LireInfosVersion(v);
        return TextesVersionDe(v);
    }();
    return textes;
}

// Reading the study file's XML into a TDocumentXml. pugixml parses the text in
// place and checks its structure (matching tags, comments, processing
// instructions, CDATA sections); it expands no entity and leaves references
// and line ends as they are written. Its tree is then copied into the flat
// document, with what pugixml does not check: one root element and nothing
// but comments and processing instructions around it, no document type
// declaration (so no entity of the file is ever expanded), no nesting deeper
// than the reader follows, no "<" in an attribute value, texts free of
// control characters and of unknown or malformed references. Texts are
// decoded in the parsed buffer itself (predefined and numeric references;
// CR LF and lone CR become LF), which only ever shortens them. Attributes are
// checked and dropped; whitespace-only text between elements is dropped.
#include "StudyModel/Engine/Etude/DocumentXml.h"
#include "StudyModel/Engine/Etude/MemoireXml.h"

#include <QString>

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

// From this size (bytes of text) the parser's pages come from large blocks.
constexpr qsizetype kGrandDocument = 4 * 1024 * 1024;

// The beginning of a name for a message (a damaged file may hold huge names).
QString Extrait(QByteArrayView texte)
{
    return QString::fromUtf8(texte.first(std::min<qsizetype>(texte.size(), 80)));
}

bool EstCaractereDeNom(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == ':'
           || c == '-' || c == '.' || c >= 0x80;
}

// The element's structure as pugixml reports it, in French.
QString RaisonDuParseur(const pugi::xml_parse_result &resultat, const char *texte, qsizetype position, qsizetype taille)
{
    const bool enFin = position >= taille - 1;
    const char precedent = position >= 1 ? texte[position - 1] : '\0';
    switch (resultat.status) {
    case pugi::status_unrecognized_tag:
        if (enFin)
            return QStringLiteral("fin du fichier dans une balise");
        return precedent == '!' ? QStringLiteral("déclaration « <! » inattendue")
                                : QStringLiteral("nom d'élément attendu après « < »");
    case pugi::status_bad_pi: return QStringLiteral("instruction de traitement mal formée ou sans fin");
    case pugi::status_bad_comment: return QStringLiteral("commentaire mal formé ou sans fin");
    case pugi::status_bad_cdata: return QStringLiteral("fin du fichier dans une section CDATA");
    case pugi::status_bad_doctype: return QStringLiteral("déclaration de type de document non prise en charge");
    case pugi::status_bad_pcdata: return QStringLiteral("texte mal formé");
    case pugi::status_bad_start_element:
        return enFin ? QStringLiteral("fin du fichier dans une balise")
                     : QStringLiteral("balise mal formée (« > » ou « /> » attendu)");
    case pugi::status_bad_attribute:
        return enFin ? QStringLiteral("fin du fichier dans une balise")
                     : QStringLiteral("attribut mal formé (un nom, « = » et une valeur entre guillemets attendus)");
    case pugi::status_bad_end_element:
        return enFin ? QStringLiteral("fin du fichier dans une balise fermante")
                     : QStringLiteral("balise fermante mal formée");
    case pugi::status_end_element_mismatch: {
        if (precedent != '/' || enFin)
            return QStringLiteral("fin du fichier avant la fin d'un élément");
        qsizetype fin = position;
        while (fin < taille && EstCaractereDeNom(static_cast<unsigned char>(texte[fin])))
            ++fin;
        return QStringLiteral("balise fermante « %1 » qui ne ferme aucun élément ouvert")
            .arg(Extrait(QByteArrayView(texte + position, fin - position)));
    }
    case pugi::status_out_of_memory: return QStringLiteral("mémoire insuffisante pour lire le document");
    case pugi::status_no_document_element: return QStringLiteral("élément racine absent");
    default: return QStringLiteral("document mal formé");
    }
}

} // namespace

class TLecteurXml {
public:
    TLecteurXml(TDocumentXml &document, char *texte) : FDoc(document), FTexte(texte) {}

    bool Copie(const pugi::xml_document &arbre);
    const TErreurXml &Erreur() const { return FErreur; }

private:
    bool Echec(const char *endroit, const QString &raison)
    {
        FErreur.position = endroit - FTexte;
        FErreur.raison = raison;
        return false;
    }
    bool Echec(const char *endroit, const char *raison) { return Echec(endroit, QString::fromUtf8(raison)); }
    // Where a node starts in the text, for a message.
    const char *Debut(const pugi::xml_node &noeud) const;

    int32_t AjouteElement(const pugi::xml_node &element, int32_t parent);
    bool VerifieAttributs(const pugi::xml_node &element);
    bool AjouteTexte(int32_t noeud, char *texte);
    bool AjouteCData(int32_t noeud, char *texte);
    // Decodes the reference at r into w; false on a reference this reader
    // does not take. Moves r past it.
    bool DecodeReference(char *&r, char *&w);

    TDocumentXml &FDoc;
    char *FTexte;   // the buffer parsed: every name and text points into it
    TErreurXml FErreur;
    // Names follow the same order from one floor to the next: for each name,
    // the name of the sibling that followed it last time and the name of its
    // first child. A start tag that matches the prediction needs no lookup.
    std::vector<int32_t> FNomSuivant;
    std::vector<int32_t> FNomPremierEnfant;
    int32_t NomPrevu(int32_t parent) const;
    void RetientOrdre(int32_t parent, int32_t nom);
};

const char *TLecteurXml::Debut(const pugi::xml_node &noeud) const
{
    // A text starts with its value; an element and a declaration at their "<".
    if (noeud.type() == pugi::node_pcdata)
        return noeud.value();
    const char *p = noeud.type() == pugi::node_element ? noeud.name() : noeud.value();
    while (p > FTexte && *p != '<')
        --p;
    return p;
}

int32_t TLecteurXml::NomPrevu(int32_t parent) const
{
    if (parent < 0)
        return -1;
    const auto &noeuds = FDoc.FNoeuds;
    const TDocumentXml::TNoeud &p = noeuds[static_cast<std::size_t>(parent)];
    const auto &table = p.dernier >= 0 ? FNomSuivant : FNomPremierEnfant;
    const int32_t cle = p.dernier >= 0 ? noeuds[static_cast<std::size_t>(p.dernier)].nom : p.nom;
    return static_cast<std::size_t>(cle) < table.size() ? table[static_cast<std::size_t>(cle)] : -1;
}

void TLecteurXml::RetientOrdre(int32_t parent, int32_t nom)
{
    if (parent < 0)
        return;
    const auto &noeuds = FDoc.FNoeuds;
    const TDocumentXml::TNoeud &p = noeuds[static_cast<std::size_t>(parent)];
    auto &table = p.dernier >= 0 ? FNomSuivant : FNomPremierEnfant;
    const auto cle = static_cast<std::size_t>(p.dernier >= 0 ? noeuds[static_cast<std::size_t>(p.dernier)].nom : p.nom);
    if (cle >= table.size())
        table.resize(std::max(cle + 1, FDoc.FNoms.size()), -1);
    table[cle] = nom;
}

int32_t TLecteurXml::AjouteElement(const pugi::xml_node &element, int32_t parent)
{
    const char *nom = element.name();
    const QByteArrayView vue(nom, static_cast<qsizetype>(std::strlen(nom)));
    int32_t idNom = NomPrevu(parent);
    if (idNom < 0 || QByteArrayView(FDoc.FNoms[static_cast<std::size_t>(idNom)]) != vue) {
        idNom = FDoc.InterneNom(vue);
        RetientOrdre(parent, idNom);
    }
    return FDoc.AjouteNoeud(parent, idNom);
}

bool TLecteurXml::VerifieAttributs(const pugi::xml_node &element)
{
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        if (const char *chevron = std::strchr(a.value(), '<'))
            return Echec(chevron, "« < » dans la valeur d'un attribut");
    return true;
}

bool TLecteurXml::DecodeReference(char *&r, char *&w)
{
    // r is on '&'.
    const char *fin = r + 1;
    while (*fin != '\0' && *fin != ';' && fin - r <= 12)
        ++fin;
    if (*fin != ';')
        return Echec(r, "« & » qui ne commence pas une référence (à écrire « &amp; »)");
    const QByteArrayView nom(r + 1, fin - r - 1);
    char32_t code = 0;
    static const std::pair<const char *, char32_t> predefinies[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
    const auto predefinie = std::find_if(std::begin(predefinies), std::end(predefinies),
                                         [&nom](const auto &e) { return nom == e.first; });
    if (predefinie != std::end(predefinies)) {
        code = predefinie->second;
    } else if (nom.size() >= 2 && nom[0] == '#') {
        const bool hexa = nom[1] == 'x';
        const QByteArrayView chiffres = nom.sliced(hexa ? 2 : 1);
        if (chiffres.isEmpty())
            return Echec(r, "référence de caractère vide");
        for (const char c : chiffres) {
            int v = -1;
            if (c >= '0' && c <= '9')
                v = c - '0';
            else if (hexa && c >= 'a' && c <= 'f')
                v = c - 'a' + 10;
            else if (hexa && c >= 'A' && c <= 'F')
                v = c - 'A' + 10;
            if (v < 0)
                return Echec(r, "référence de caractère mal formée");
            code = code * (hexa ? 16 : 10) + static_cast<char32_t>(v);
            if (code > 0x10FFFF)
                return Echec(r, "référence à un caractère hors d'Unicode");
        }
        const bool valide = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
                            || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
        if (!valide)
            return Echec(r, "référence à un caractère interdit en XML");
    } else {
        return Echec(r, QStringLiteral("référence d'entité inconnue « &%1; »").arg(Extrait(nom)));
    }
    // UTF-8 of the character: never longer than the reference it replaces.
    if (code < 0x80) {
        *w++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *w++ = static_cast<char>(0xC0 | (code >> 6));
        *w++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *w++ = static_cast<char>(0xE0 | (code >> 12));
        *w++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *w++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *w++ = static_cast<char>(0xF0 | (code >> 18));
        *w++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *w++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *w++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    r = const_cast<char *>(fin) + 1;
    return true;
}

bool TLecteurXml::AjouteTexte(int32_t noeud, char *texte)
{
    if (*texte == '\0')
        return true;
    char *r = texte;
    // Most texts need no change: only their length is wanted.
    for (;;) {
        const auto c = static_cast<unsigned char>(*r);
        if (c == '&' || (c < 0x20 && c != '\t' && c != '\n'))
            break;
        ++r;
    }
    char *w = r;
    while (*r != '\0') {
        const auto c = static_cast<unsigned char>(*r);
        if (c == '&') {
            if (!DecodeReference(r, w))
                return false;
        } else if (c == '\r') {
            *w++ = '\n';
            ++r;
            if (*r == '\n')
                ++r;
        } else if (c < 0x20 && c != '\t' && c != '\n') {
            return Echec(r, "caractère de contrôle interdit dans un texte");
        } else {
            *w++ = *r++;
        }
    }
    FDoc.AjouteTexteSource(noeud, texte - FTexte, w - texte);
    return true;
}

bool TLecteurXml::AjouteCData(int32_t noeud, char *texte)
{
    if (*texte == '\0')
        return true;
    char *r = texte;
    char *w = texte;
    while (*r != '\0') {
        if (*r == '\r') {
            *w++ = '\n';
            ++r;
            if (*r == '\n')
                ++r;
        } else {
            *w++ = *r++;
        }
    }
    FDoc.AjouteTexteSource(noeud, texte - FTexte, w - texte);
    return true;
}

bool TLecteurXml::Copie(const pugi::xml_document &arbre)
{
    pugi::xml_node racine;
    for (pugi::xml_node n = arbre.first_child(); n; n = n.next_sibling()) {
        switch (n.type()) {
        case pugi::node_element:
            if (racine)
                return Echec(Debut(n), "contenu après la fin de l'élément racine");
            racine = n;
            break;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            return Echec(Debut(n), racine ? "contenu après la fin de l'élément racine" : "élément racine absent");
        case pugi::node_doctype:
            return Echec(Debut(n), "déclaration de type de document non prise en charge");
        default:
            break;
        }
    }
    if (!racine)
        return Echec(FTexte + FDoc.FSource.size(), "élément racine absent");

    // Walk without recursion: each frame holds the next child to copy.
    struct TCadre {
        pugi::xml_node prochain;
        int32_t noeud;
    };
    std::vector<TCadre> pile;
    auto entre = [&](const pugi::xml_node &element, int32_t parent) {
        if (pile.size() >= static_cast<std::size_t>(TDocumentXml::kProfondeurMaximale))
            return Echec(Debut(element), "éléments imbriqués trop profondément");
        if (!VerifieAttributs(element))
            return false;
        const int32_t noeud = AjouteElement(element, parent);
        // pugixml keeps the first text of an element as its value.
        if (!AjouteTexte(noeud, const_cast<char *>(element.value())))
            return false;
        pile.push_back({element.first_child(), noeud});
        return true;
    };
    if (!entre(racine, -1))
        return false;
    FDoc.FRacine = pile.back().noeud;
    while (!pile.empty()) {
        TCadre &cadre = pile.back();
        const pugi::xml_node n = cadre.prochain;
        if (!n) {
            pile.pop_back();
            continue;
        }
        cadre.prochain = n.next_sibling();
        const int32_t noeud = cadre.noeud;
        bool lu = true;
        switch (n.type()) {
        case pugi::node_element: lu = entre(n, noeud); break;
        case pugi::node_pcdata: lu = AjouteTexte(noeud, const_cast<char *>(n.value())); break;
        case pugi::node_cdata: lu = AjouteCData(noeud, const_cast<char *>(n.value())); break;
        default: break;
        }
        if (!lu)
            return false;
    }
    return true;
}

QString TDocumentXml::PositionDansTexte(QByteArrayView texte, qsizetype position)
{
    position = std::clamp<qsizetype>(position, 0, texte.size());
    const char *d = texte.data();
    qsizetype ligne = 1;
    qsizetype debutLigne = texte.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (const char *p = d; (p = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(d + position - p)))) != nullptr; ++p) {
        ++ligne;
        debutLigne = p + 1 - d;
    }
    // Characters, not bytes, where the line is UTF-8: continuation bytes are
    // not counted. A line in another encoding counts its bytes.
    const qsizetype debut = std::min(debutLigne, position);
    const bool utf8 = QByteArrayView(d + debut, position - debut).isValidUtf8();
    qsizetype colonne = 1;
    for (qsizetype i = debut; i < position; ++i)
        if (!utf8 || (static_cast<unsigned char>(d[i]) & 0xC0) != 0x80)
            ++colonne;
    return QStringLiteral("ligne %1, colonne %2").arg(ligne).arg(colonne);
}

bool TDocumentXml::ChargeEnPlace(QByteArray &&octets, TErreurXml *erreur)
{
    Vide();
    auto echec = [&](qsizetype position, const QString &raison) {
        if (erreur != nullptr)
            *erreur = {position, raison};
        Vide();
        return false;
    };
    if (octets.size() > kTailleMaximale)
        return echec(0, QStringLiteral("document trop volumineux"));
    FSource = std::move(octets);
    const qsizetype n = FSource.size();
    const qsizetype debut = FSource.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (n == debut)
        return echec(n, QStringLiteral("élément racine absent"));
    char *texte = FSource.data();
    // The parser takes a null character for the end of the text.
    if (const void *nul = std::memchr(texte + debut, '\0', static_cast<std::size_t>(n - debut)))
        return echec(static_cast<const char *>(nul) - texte, QStringLiteral("caractère nul interdit dans un document XML"));

    // The tree lives in this function: large documents take its pages from
    // large blocks.
    const TMemoireGrandDocument memoire(n >= kGrandDocument);
    pugi::xml_document arbre;
    // Text outside the root is kept (as a fragment's) so that it can be refused.
    const unsigned options = pugi::parse_cdata | pugi::parse_embed_pcdata | pugi::parse_doctype | pugi::parse_fragment;
    // The parser takes the last character of its buffer for its own end
    // mark: it is given the array's terminating null as that character, so
    // that no character of the text goes unread.
    const pugi::xml_parse_result resultat = arbre.load_buffer_inplace(texte + debut, static_cast<std::size_t>(n - debut + 1),
                                                                      options, pugi::encoding_utf8);
    // A study file holds about one element per 40 bytes: reserving avoids
    // growing the node array many times over on large studies.
    FNoeuds.reserve(static_cast<std::size_t>(n / 32 + 16));
    TLecteurXml lecteur(*this, texte);
    const bool copie = lecteur.Copie(arbre);
    if (!resultat) {
        // The tree read up to the fault is checked as well: the first fault
        // of the text is the one reported.
        const qsizetype position = debut + static_cast<qsizetype>(resultat.offset);
        if (!copie && lecteur.Erreur().position < position)
            return echec(lecteur.Erreur().position, lecteur.Erreur().raison);
        return echec(position, RaisonDuParseur(resultat, texte, position, n));
    }
    if (!copie)
        return echec(lecteur.Erreur().position, lecteur.Erreur().raison);
    return true;
}

bool TDocumentXml::Charge(const QByteArray &octets, QString *erreur)
{
    // Parsed in a copy of its own: the caller's text stays whole for the message.
    TErreurXml e;
    if (ChargeEnPlace(QByteArray(octets.constData(), octets.size()), &e))
        return true;
    if (erreur != nullptr)
        *erreur = QStringLiteral("%1 : %2").arg(PositionDansTexte(octets, e.position), e.raison);
    return false;
}

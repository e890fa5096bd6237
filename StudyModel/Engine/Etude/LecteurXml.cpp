// Parser of the study file's XML into a TDocumentXml. It reads UTF-8 text and
// checks that it is well-formed: one root element, matching start and end
// tags, the predefined and numeric character references, comments,
// processing instructions and CDATA sections. Attributes are checked for
// their form and dropped. A document type declaration is refused, so no
// entity of the file is ever expanded. Whitespace-only text between elements
// is dropped; CR LF and lone CR become LF in texts.
#include "StudyModel/Engine/Etude/DocumentXml.h"

#include <QString>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {
// The beginning of a name for a message (a damaged file may hold huge names).
QString Extrait(QByteArrayView texte)
{
    return QString::fromUtf8(texte.first(std::min<qsizetype>(texte.size(), 80)));
}
} // namespace

class TLecteurXml {
public:
    explicit TLecteurXml(TDocumentXml &document)
        : FDoc(document), d(document.FSource.constData()), n(document.FSource.size())
    {
    }

    bool Lit();
    QString Message() const;

private:
    bool Echec(const QString &message)
    {
        if (FErreur.isEmpty()) {
            FErreur = message;
            FPositionErreur = p;
        }
        return false;
    }
    bool Echec(const char *message) { return Echec(QString::fromUtf8(message)); }

    bool Commence(const char *motif) const
    {
        qsizetype i = 0;
        for (; motif[i] != '\0'; ++i)
            if (p + i >= n || d[p + i] != motif[i])
                return false;
        return true;
    }
    static bool EstBlanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    bool SauteBlancs()
    {
        const qsizetype debut = p;
        while (p < n && EstBlanc(d[p]))
            ++p;
        return p > debut;
    }
    // Skips to just after the motif; false at the end of the text.
    bool SauteJusqua(const char *motif, const char *quoi);
    QByteArrayView LitNom();
    enum class TDivers { Aucun, Saute, Erreur };
    // Skips a comment or a processing instruction standing at p.
    TDivers SauteDivers();
    bool LitDivers(bool avantRacine);
    bool LitBaliseOuvrante();
    bool LitBaliseFermante();
    bool LitTexte();
    bool LitCData();
    bool LitReference(QByteArray &sortie);

    TDocumentXml &FDoc;
    const char *d;
    qsizetype n;
    qsizetype p = 0;
    std::vector<int32_t> FPile;   // open elements
    // Names follow the same order from one floor to the next: for each name,
    // the name of the sibling that followed it last time and the name of its
    // first child. A start tag that matches the prediction needs no lookup.
    std::vector<int32_t> FNomSuivant;
    std::vector<int32_t> FNomPremierEnfant;
    int32_t NomPrevu(int32_t parent) const;
    void RetientOrdre(int32_t parent, int32_t nom);
    QString FErreur;
    qsizetype FPositionErreur = 0;
};

bool TLecteurXml::SauteJusqua(const char *motif, const char *quoi)
{
    while (p < n) {
        if (d[p] == motif[0] && Commence(motif)) {
            p += static_cast<qsizetype>(qstrlen(motif));
            return true;
        }
        ++p;
    }
    return Echec(QStringLiteral("fin du fichier dans %1").arg(QString::fromUtf8(quoi)));
}

QByteArrayView TLecteurXml::LitNom()
{
    const qsizetype debut = p;
    auto premier = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
    };
    if (p < n && premier(static_cast<unsigned char>(d[p]))) {
        ++p;
        while (p < n) {
            const auto c = static_cast<unsigned char>(d[p]);
            if (!premier(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.')
                break;
            ++p;
        }
    }
    return QByteArrayView(d + debut, p - debut);
}

TLecteurXml::TDivers TLecteurXml::SauteDivers()
{
    if (p + 1 >= n || d[p] != '<' || (d[p + 1] != '!' && d[p + 1] != '?'))
        return TDivers::Aucun;
    bool lu = true;
    if (Commence("<!--")) {
        p += 4;
        lu = SauteJusqua("-->", "un commentaire");
    } else if (Commence("<?")) {
        p += 2;
        lu = SauteJusqua("?>", "une instruction de traitement");
    } else {
        return TDivers::Aucun;
    }
    return lu ? TDivers::Saute : TDivers::Erreur;
}

bool TLecteurXml::LitDivers(bool avantRacine)
{
    for (;;) {
        SauteBlancs();
        switch (SauteDivers()) {
        case TDivers::Saute: continue;
        case TDivers::Erreur: return false;
        case TDivers::Aucun: break;
        }
        if (avantRacine && Commence("<!"))
            return Echec("déclaration de type de document non prise en charge");
        return true;
    }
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

bool TLecteurXml::LitBaliseOuvrante()
{
    ++p;   // '<'
    const QByteArrayView nom = LitNom();
    if (nom.isEmpty())
        return Echec("nom d'élément attendu après « < »");
    if (FPile.size() >= static_cast<std::size_t>(TDocumentXml::kProfondeurMaximale))
        return Echec("éléments imbriqués trop profondément");
    const int32_t parent = FPile.empty() ? -1 : FPile.back();
    int32_t idNom = NomPrevu(parent);
    if (idNom < 0 || QByteArrayView(FDoc.FNoms[static_cast<std::size_t>(idNom)]) != nom) {
        idNom = FDoc.InterneNom(nom);
        RetientOrdre(parent, idNom);
    }
    const int32_t noeud = FDoc.AjouteNoeud(parent, idNom);
    if (parent < 0)
        FDoc.FRacine = noeud;
    for (;;) {
        const bool blanc = SauteBlancs();
        if (p >= n)
            return Echec("fin du fichier dans une balise");
        if (d[p] == '>') {
            ++p;
            FPile.push_back(noeud);
            return true;
        }
        if (d[p] == '/') {
            if (p + 1 < n && d[p + 1] == '>') {
                p += 2;
                return true;
            }
            return Echec("« > » attendu après « / »");
        }
        if (!blanc)
            return Echec("caractère inattendu dans une balise");
        if (LitNom().isEmpty())
            return Echec("nom d'attribut attendu");
        SauteBlancs();
        if (p >= n || d[p] != '=')
            return Echec("« = » attendu après le nom d'un attribut");
        ++p;
        SauteBlancs();
        if (p >= n || (d[p] != '"' && d[p] != '\''))
            return Echec("valeur d'attribut entre guillemets attendue");
        const char guillemet = d[p++];
        while (p < n && d[p] != guillemet) {
            if (d[p] == '<')
                return Echec("« < » dans la valeur d'un attribut");
            ++p;
        }
        if (p >= n)
            return Echec("fin du fichier dans la valeur d'un attribut");
        ++p;
    }
}

bool TLecteurXml::LitBaliseFermante()
{
    p += 2;   // "</"
    const QByteArrayView nom = LitNom();
    const QByteArray &attendu = FDoc.FNoms[static_cast<std::size_t>(FDoc.FNoeuds[static_cast<std::size_t>(FPile.back())].nom)];
    if (nom != QByteArrayView(attendu))
        return Echec(QStringLiteral("balise fermante « %1 » au lieu de « %2 »")
                         .arg(Extrait(nom), Extrait(attendu)));
    SauteBlancs();
    if (p >= n || d[p] != '>')
        return Echec("« > » attendu à la fin d'une balise fermante");
    ++p;
    FPile.pop_back();
    return true;
}

bool TLecteurXml::LitReference(QByteArray &sortie)
{
    // p is on '&'.
    qsizetype fin = p + 1;
    while (fin < n && fin - p <= 12 && d[fin] != ';')
        ++fin;
    if (fin >= n || d[fin] != ';')
        return Echec("« & » qui ne commence pas une référence (à écrire « &amp; »)");
    const QByteArrayView nom(d + p + 1, fin - p - 1);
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
            return Echec("référence de caractère vide");
        for (const char c : chiffres) {
            int v = -1;
            if (c >= '0' && c <= '9')
                v = c - '0';
            else if (hexa && c >= 'a' && c <= 'f')
                v = c - 'a' + 10;
            else if (hexa && c >= 'A' && c <= 'F')
                v = c - 'A' + 10;
            if (v < 0)
                return Echec("référence de caractère mal formée");
            code = code * (hexa ? 16 : 10) + static_cast<char32_t>(v);
            if (code > 0x10FFFF)
                return Echec("référence à un caractère hors d'Unicode");
        }
        const bool valide = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
                            || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
        if (!valide)
            return Echec("référence à un caractère interdit en XML");
    } else {
        return Echec(QStringLiteral("référence d'entité inconnue « &%1; »").arg(Extrait(nom)));
    }
    const QString caractere = QString::fromUcs4(&code, 1);
    sortie.append(caractere.toUtf8());
    p = fin + 1;
    return true;
}

bool TLecteurXml::LitTexte()
{
    const qsizetype debut = p;
    bool simple = true;       // no reference and no carriage return
    bool blancs = true;       // whitespace only
    while (p < n && d[p] != '<') {
        const auto c = static_cast<unsigned char>(d[p]);
        if (c == '&' || c == '\r')
            simple = false;
        else if (c < 0x20 && c != '\t' && c != '\n')
            return Echec("caractère de contrôle interdit dans un texte");
        if (!EstBlanc(static_cast<char>(c)))
            blancs = false;
        ++p;
    }
    if (blancs)
        return true;
    const int32_t noeud = FPile.back();
    if (simple) {
        FDoc.AjouteTexteSource(noeud, debut, p - debut);
        return true;
    }
    QByteArray decode;
    decode.reserve(p - debut);
    const qsizetype fin = p;
    p = debut;
    while (p < fin) {
        if (d[p] == '&') {
            if (!LitReference(decode))
                return false;
        } else if (d[p] == '\r') {
            decode.append('\n');
            ++p;
            if (p < fin && d[p] == '\n')
                ++p;
        } else {
            decode.append(d[p++]);
        }
    }
    FDoc.AjouteTexte(noeud, decode);
    return true;
}

bool TLecteurXml::LitCData()
{
    p += 9;   // "<![CDATA["
    const qsizetype debut = p;
    if (!SauteJusqua("]]>", "une section CDATA"))
        return false;
    QByteArray contenu(d + debut, p - 3 - debut);
    contenu.replace("\r\n", "\n");
    contenu.replace('\r', '\n');
    FDoc.AjouteTexte(FPile.back(), contenu);
    return true;
}

bool TLecteurXml::Lit()
{
    if (n >= 3 && d[0] == '\xEF' && d[1] == '\xBB' && d[2] == '\xBF')
        p = 3;
    if (!LitDivers(true))
        return false;
    if (p >= n || d[p] != '<')
        return Echec("élément racine absent");
    if (!LitBaliseOuvrante())
        return false;
    while (!FPile.empty()) {
        if (p >= n) {
            const QByteArray &nom = FDoc.FNoms[static_cast<std::size_t>(FDoc.FNoeuds[static_cast<std::size_t>(FPile.back())].nom)];
            return Echec(QStringLiteral("fin du fichier avant la fin de l'élément « %1 »").arg(Extrait(nom)));
        }
        const TDivers divers = SauteDivers();
        if (divers == TDivers::Erreur)
            return false;
        if (divers == TDivers::Saute)
            continue;
        if (d[p] != '<') {
            if (!LitTexte())
                return false;
        } else if (Commence("</")) {
            if (!LitBaliseFermante())
                return false;
        } else if (Commence("<![CDATA[")) {
            if (!LitCData())
                return false;
        } else if (Commence("<!")) {
            return Echec("déclaration inattendue dans un élément");
        } else if (!LitBaliseOuvrante()) {
            return false;
        }
    }
    if (!LitDivers(false))
        return false;
    if (p < n)
        return Echec("contenu après la fin de l'élément racine");
    return true;
}

QString TLecteurXml::Message() const
{
    qsizetype ligne = 1;
    qsizetype debutLigne = 0;
    for (qsizetype i = 0; i < FPositionErreur && i < n; ++i)
        if (d[i] == '\n') {
            ++ligne;
            debutLigne = i + 1;
        }
    return QStringLiteral("ligne %1, colonne %2 : %3").arg(ligne).arg(FPositionErreur - debutLigne + 1).arg(FErreur);
}

bool TDocumentXml::Charge(const QByteArray &octets, QString *erreur)
{
    Vide();
    if (octets.size() > kTailleMaximale) {
        if (erreur != nullptr)
            *erreur = QStringLiteral("document trop volumineux");
        return false;
    }
    FSource = octets;
    // A study file holds about one element per 40 bytes: reserving avoids
    // growing the node array many times over on large studies.
    FNoeuds.reserve(static_cast<std::size_t>(octets.size() / 32 + 16));
    TLecteurXml lecteur(*this);
    if (lecteur.Lit())
        return true;
    if (erreur != nullptr)
        *erreur = lecteur.Message();
    Vide();
    return false;
}

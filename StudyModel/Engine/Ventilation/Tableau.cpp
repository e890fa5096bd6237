/*
 * Builds, copies and exports report tables. A table owns its lines and a line owns its cells
 * through unique_ptr, so each copy rebuilds lines and cells one by one. Export joins every cell
 * into a CSV file, and TraiteImageInside points cells that name EPS pictures to their JPEG.
 */
#include "StudyModel/Engine/Ventilation/Tableau.h"

#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QSaveFile>
#include <QStringEncoder>

#include <algorithm>

void TTableauCase::Assign(const TTableauCase &Acase)
{
    if (&Acase != this)
        *this = Acase;
}

void TTableauLigne::Assign(const TTableauLigne &ALig)
{
    if (&ALig == this)
        return;
    // Earlier cells are freed first, so pointers the Create methods returned for them no longer
    // point into this line.
    cases.clear();
    for (const auto &c : ALig.cases) {
        cases.push_back(std::make_unique<TTableauCase>());
        cases.back()->Assign(*c);
    }
}

TTableauCase *TTableauLigne::ajouteTexte(const QStringList &lignes, bool pgras, bool pcentre)
{
    cases.push_back(std::make_unique<TTableauCase>());
    // The pointer survives later appends, since the vector moves only the unique_ptrs, not the
    // cells.
    TTableauCase *c = cases.back().get();
    c->texte = lignes;
    c->gras = pgras;
    c->centre = pcentre;
    return c;
}

TTableauCase *TTableauLigne::CreateCaseSimple(const QString &plibelle, bool pgras, bool pcentre)
{
    return ajouteTexte({plibelle}, pgras, pcentre);
}

TTableauCase *TTableauLigne::CreateCaseSimpleEnRelief(const QString &plibelle)
{
    TTableauCase *c = ajouteTexte({plibelle}, false, true);
    c->enRelief = true;
    return c;
}

TTableauCase *TTableauLigne::CreateCaseDouble(const QString &plibelle1, const QString &pLibelle2, bool pgras,
                                              bool pcentre)
{
    return ajouteTexte({plibelle1, pLibelle2}, pgras, pcentre);
}

TTableauCase *TTableauLigne::CreateCaseTriple(const QString &plibelle1, const QString &pLibelle2,
                                              const QString &plibelle3, bool pgras, bool pcentre)
{
    return ajouteTexte({plibelle1, pLibelle2, plibelle3}, pgras, pcentre);
}

TTableauCase *TTableauLigne::CreateCaseImage(const QString &pNomImageShort, int pWidth, int pHeight)
{
    return CreateCaseImages(QStringList{pNomImageShort}, pWidth, pHeight);
}

TTableauCase *TTableauLigne::CreateCaseImages(const QStringList &pListeImageShort, int pWidth, int pHeight)
{
    cases.push_back(std::make_unique<TTableauCase>());
    TTableauCase *c = cases.back().get();
    c->isimage = true;
    c->ListeImageShort = pListeImageShort;
    c->imageWidth = pWidth;
    c->imageheight = pHeight;
    return c;
}

int TTableau::GetNbCol() const
{
    // An empty table gives 0; lines of three and five cells give 5.
    std::size_t n = 0;
    for (const auto &l : lignes)
        n = std::max(n, l->cases.size());
    return int(n);
}

void TTableau::assign(const TTableau &Atab)
{
    // Without this check, clearing lignes would empty the source before copying it.
    if (&Atab == this)
        return;
    fontName = Atab.fontName;
    fontSize = Atab.fontSize;
    fontColor = Atab.fontColor;
    lignes.clear();
    for (const auto &l : Atab.lignes) {
        lignes.push_back(std::make_unique<TTableauLigne>());
        lignes.back()->Assign(*l);
    }
}

namespace {
QString champCsv(const TTableauCase &c)
{
    QString champ = c.texte.join(QLatin1Char(' '));
    // The text a;b becomes the field "a;b" within quotes, and x "y";z becomes "x ""y"";z". Text
    // without ';' or a line break is written as it is, quotes included.
    if (champ.contains(QLatin1Char(';')) || champ.contains(QLatin1Char('\n')) || champ.contains(QLatin1Char('\r')))
        champ = QLatin1Char('"') + champ.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    return champ;
}
} // namespace

bool TTableau::ExportToCsv(const QString &fichier) const
{
    QString texte;
    for (const auto &l : lignes) {
        QStringList champs;
        for (const auto &c : l->cases)
            champs << champCsv(*c);
        texte += champs.join(QLatin1Char(';')) + QLatin1String("\r\n");
    }
    QStringEncoder encodeur("windows-1252");
    // Falls back to Latin-1 when the Windows-1252 encoder cannot be created.
    const QByteArray octets = encodeur.isValid() ? QByteArray(encodeur.encode(texte)) : texte.toLatin1();
    QSaveFile f(fichier);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // A short write cancels, discarding the temporary file; only commit replaces the target.
    if (f.write(octets) != octets.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

void TTableau::TraiteImageInside(const QString &pPathRessource)
{
    for (const auto &l : lignes)
        for (const auto &c : l->cases)
            for (const QString &t : c->texte) {
                // Matching is case-insensitive and anywhere in the line, so logo.Eps and x.eps.txt
                // both qualify.
                if (!t.toUpper().contains(QLatin1String(".EPS")))
                    continue;
                const QString jpeg = pPathRessource + SupprimeExtension(t) + QLatin1String(".jpg");
                // Each matching line overwrites isimage, so in a cell with several EPS lines the
                // last one decides. A missing JPEG clears isimage even after an earlier match,
                // while nomimageLong keeps the earlier path.
                c->isimage = FichierExiste(jpeg);
                if (c->isimage)
                    c->nomimageLong = jpeg;
            }
}

// Every value of a Krabel sheet's drawings stands on its own dimension line
// of the picture under it (above a horizontal line, beside a vertical one),
// and no label runs over a line or the shutter. The lines are those the
// drawing script (scripts/dessine_images_fiches.sh) draws into the pictures.
#include "ImpressionFixtures.h"

#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/ComparaisonEtage.h"
#include "StudyPrinting/Engine/Impression/DessinImpression.h"

#include <QFileInfo>
#include <QImageReader>

#include <gtest/gtest.h>

#include <map>

using namespace ImpressionFixtures;

namespace {

// A segment in picture pixels; cote: a dimension line that carries a value.
struct TTrait {
    bool horizontal;
    int a, b, position;   // from a to b, at y (horizontal) or x (vertical)
    bool cote = true;
};
struct TDessin {
    std::vector<TTrait> traits;
    std::vector<QRect> volets;   // the shutter or reservation: no label on it
};

TTrait H(int x1, int x2, int y, bool cote = true) { return {true, x1, x2, y, cote}; }
TTrait V(int x, int y1, int y2, bool cote = true) { return {false, y1, y2, x, cote}; }

TDessin Face(int g, int t, int d, int b, int yl, int xh)
{
    return {{H(g, d, yl), V(xh, t, b)}, {QRect(QPoint(g, t), QPoint(d, b))}};
}

const std::map<QString, TDessin> &Dessins()
{
    static const std::map<QString, TDessin> dessins = {
        {"Resa_VH.JPG",
         {{V(48, 20, 300), V(140, 60, 180), H(150, 250, 200), V(270, 20, 60), V(270, 180, 300), V(70, 20, 300, false),
           H(40, 347, 20, false), H(40, 347, 300, false)},
          {QRect(QPoint(150, 60), QPoint(250, 180))}}},
        {"Resa_VB.JPG",
         {{V(72, 20, 300), V(140, 190, 270), H(150, 250, 176), V(290, 190, 300), V(265, 270, 300), V(80, 20, 300, false),
           H(60, 347, 20, false), H(60, 347, 300, false)},
          {QRect(QPoint(150, 190), QPoint(250, 270))}}},
        {"ProfondeurKrabel1V.jpg", {{H(2, 140, 123)}, {QRect(QPoint(2, 140), QPoint(140, 180))}}},
        {"ProfondeurKrabel2V.jpg", {{H(2, 180, 123)}, {QRect(QPoint(2, 140), QPoint(180, 180))}}},
        {"MontageKrabel1vGrille.jpg", Face(24, 48, 300, 340, 38, 8)},
        {"MontageKrabel1vGrilleAcier.jpg", Face(24, 58, 300, 340, 48, 8)},
        {"MontageKrabel1vSansGrille.jpg", Face(24, 20, 300, 220, 238, 8)},
        {"MontageKrabel2vGrille.jpg", Face(24, 26, 340, 340, 16, 8)},
        {"MontageKrabel2vGrilleAcier.jpg", Face(24, 58, 340, 340, 48, 8)},
        {"MontageKrabel2vSansGrille.jpg", Face(24, 26, 340, 340, 16, 8)},
    };
    return dessins;
}

bool Traverse(const QRectF &r, const TTrait &t, const QPointF &o)
{
    if (t.horizontal)
        return o.y() + t.position > r.top() && o.y() + t.position < r.bottom() && o.x() + t.b > r.left()
            && o.x() + t.a < r.right();
    return o.x() + t.position > r.left() && o.x() + t.position < r.right() && o.y() + t.b > r.top()
        && o.y() + t.a < r.bottom();
}

// The value stands on the line: above a horizontal one and within its
// length, or beside a vertical one, at a height within it.
bool Porte(const QRectF &r, const TTrait &t, const QPointF &o)
{
    if (t.horizontal) {
        const double y = o.y() + t.position;
        return r.left() >= o.x() + t.a - 1 && r.right() <= o.x() + t.b + 1 && y - r.bottom() >= 0
            && y - r.bottom() <= 6;
    }
    const double x = o.x() + t.position;
    const double milieu = r.center().y();
    const bool cote = (x - r.right() >= 2 && x - r.right() <= 12) || (r.left() - x >= 2 && r.left() - x <= 12);
    return cote && milieu >= o.y() + t.a && milieu <= o.y() + t.b;
}

// Checks one sheet; returns how many values it placed.
int VerifieFeuille(const TFeuilleImpression &f, const QString &quoi)
{
    struct TImage {
        const TDessin *dessin;
        QPointF origine;
    };
    std::vector<TImage> images;
    for (const char *cadre : {"QRImage1", "QRImage2", "QRImage3"}) {
        const TElementFeuille *el = f.Element(QString::fromLatin1(cadre));
        if (!el || !el->imprimable || el->fichier.isEmpty())
            continue;
        const auto d = Dessins().find(QFileInfo(el->fichier).fileName());
        EXPECT_NE(d, Dessins().end()) << quoi.toStdString() << ": " << el->fichier.toStdString();
        if (d == Dessins().end())
            continue;
        // The picture fills its frame, so its pixels are band pixels.
        EXPECT_EQ(QImageReader(el->fichier).size(), el->rect.size()) << el->fichier.toStdString();
        images.push_back({&d->second, QPointF(el->rect.topLeft())});
    }
    std::map<const TTrait *, QString> occupes;
    int valeurs = 0;
    for (int n = 1;; ++n) {
        const TElementFeuille *l = f.Element(QStringLiteral("QRlbCote%1").arg(n));
        if (!l)
            break;
        if (!l->imprimable || l->texte.isEmpty())
            continue;
        const QRectF r = EmpriseLibelle(*l);
        const std::string nom = quoi.toStdString() + " « " + l->texte.toStdString() + " »";
        const TTrait *ligne = nullptr;
        for (const TImage &i : images) {
            for (const TTrait &t : i.dessin->traits) {
                EXPECT_FALSE(Traverse(r, t, i.origine)) << nom << " crosses a line";
                if (l->police.gras && t.cote && !ligne && Porte(r, t, i.origine))
                    ligne = &t;
            }
            for (const QRect &v : i.dessin->volets)
                EXPECT_FALSE(r.intersects(QRectF(v).translated(i.origine))) << nom << " is over the shutter";
        }
        if (!l->police.gras)
            continue;   // a note
        ++valeurs;
        EXPECT_TRUE(ligne) << nom << " stands on no dimension line";
        if (ligne) {
            EXPECT_FALSE(occupes.count(ligne)) << nom << " shares its line with « " << occupes[ligne].toStdString() << " »";
            occupes[ligne] = l->texte;
        }
    }
    return valeurs;
}

} // namespace

TEST(CotesSurLeursLignes, ChaqueFicheKrabelDesExemples)
{
    int fiches = 0;
    for (const char *fichier : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"}) {
        auto etude = Exemple(QString::fromLatin1(fichier));
        for (const TColonne *c : *etude)
            for (const TEtage *e : *c) {
                if (!e->ComposantPose || e->Nature != NatureVolet || e->FamilleVolet != 1)
                    continue;
                const QString quoi = QStringLiteral("%1 %2 étage %3").arg(QString::fromLatin1(fichier), c->NomColonne).arg(e->NumEtage);
                for (uint8_t mode : {ModeFicheListe, ModeFicheModeVolet}) {
                    TEtage copie(e->NumEtage, e->Nature, e->TypeEtage);
                    CopieEtage(*e, copie);
                    copie.ELV = 20;   // with both notes
                    const TFeuilleImpression f =
                        Feuille(copie, TextesFicheEtage(*etude, *c, copie, TOptionsInitCol()), Parametres(mode));
                    // Five positioning values, the depth, the outside width and height.
                    EXPECT_EQ(VerifieFeuille(f, quoi), 8) << quoi.toStdString();
                    ++fiches;
                }
            }
    }
    EXPECT_GE(fiches, 4);
}

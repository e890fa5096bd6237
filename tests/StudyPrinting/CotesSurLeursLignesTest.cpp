// Every value of the detailed sheet's drawings stands on its own dimension
// line of the picture under it: the k-th value of a drawing on the k-th line
// (or size-table cell) of its picture, above a horizontal line or beside a
// vertical one. No value or note runs over what the pictures draw, another
// label or the band's bars. The lines are those the drawing script
// (scripts/dessine_images_fiches.sh) draws; each is checked in the picture's
// pixels, so a picture drawn otherwise fails too.
#include "ImpressionFixtures.h"

#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/ComparaisonEtage.h"
#include "StudyPrinting/Engine/Impression/DessinImpression.h"

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

using namespace ImpressionFixtures;

namespace {

// Where a value stands, in picture pixels: above a horizontal line from a to
// b at `position`, beside a vertical one at `position` from a to b, or inside
// a cell of a size table.
struct TPlace {
    enum Genre { LigneH, LigneV, Case } genre;
    int a = 0, b = 0, position = 0;
    QRect cellule;
};
TPlace H(int x1, int x2, int y) { return {TPlace::LigneH, x1, x2, y, {}}; }
TPlace V(int x, int y1, int y2) { return {TPlace::LigneV, y1, y2, x, {}}; }
TPlace Cellule(int x1, int y1, int x2, int y2) { return {TPlace::Case, 0, 0, 0, QRect(QPoint(x1, y1), QPoint(x2, y2))}; }

// The places of a picture, in the order the sheet writes its values.
using TPlaces = std::vector<TPlace>;

TPlaces Face(int g, int t, int d, int b, int yl, int xh) { return {H(g, d, yl), V(xh, t, b)}; }

TPlaces Tableau(int lignes)
{
    TPlaces p;
    for (int i = 0; i < lignes; ++i) {
        const int haut = 480 + 28 * i;
        p.push_back(Cellule(436, haut, 500, haut + 28));
        p.push_back(Cellule(500, haut, 560, haut + 28));
    }
    return p;
}

const std::map<QString, TPlaces> &Dessins()
{
    static const std::map<QString, TPlaces> dessins = [] {
        std::map<QString, TPlaces> d = {
            // Positioning of a wall shutter: ceiling height, the reservation's
            // height, width, top and sill or distance to the ceiling.
            {"Resa_VH.JPG", {V(48, 20, 300), V(140, 60, 180), H(150, 250, 200), V(270, 20, 60), V(270, 180, 300)}},
            {"Resa_VB.JPG", {V(72, 20, 300), V(140, 190, 270), H(150, 250, 176), V(290, 190, 300), V(265, 270, 300)}},
            // Reservation of an opening.
            {"Resa_brd.bmp",
             {V(46, 20, 300), V(96, 90, 300), V(160, 150, 240), H(170, 250, 140), V(300, 150, 300), V(262, 240, 300)}},
            // Top views: the depth along one open leaf.
            {"ProfondeurKrabel1V.jpg", {V(64, 20, 140)}},
            {"ProfondeurKrabel2V.jpg", {V(44, 20, 140)}},
            {"V1VPGau.jpg", {V(64, 20, 140)}},
            {"V2vProf.jpg", {V(44, 20, 140)}},
            {"VMPgau.jpg", {V(256, 20, 140)}},
            {"VMPdro.jpg", {V(104, 20, 140)}},
            {"cote_brd.Bmp", {}},
            {"Fenlurk_Haut.bmp", {}},
            {"FenlurkPanneau_Haut.bmp", {}},
            {"Sepluk_Haut.bmp", {}},
            // Front views: the outside width, then the height.
            {"MontageKrabel1vGrille.jpg", Face(24, 48, 300, 326, 38, 8)},
            {"MontageKrabel1vGrilleAcier.jpg", Face(24, 58, 300, 340, 48, 8)},
            {"MontageKrabel1vSansGrille.jpg", Face(24, 20, 300, 220, 238, 8)},
            {"MontageKrabel2vGrille.jpg", Face(24, 26, 340, 326, 16, 8)},
            {"MontageKrabel2vGrilleAcier.jpg", Face(24, 58, 340, 340, 48, 8)},
            {"MontageKrabel2vSansGrille.jpg", Face(24, 26, 340, 340, 16, 8)},
            {"qwa_brd.bmp", Face(60, 30, 278, 262, 289, 342)},
            {"Brodimex.bmp", Face(37, 20, 300, 240, 262, 322)},
            {"Fenlurk_Sans_Grille.bmp", Face(60, 20, 290, 235, 257, 310)},
            {"FenlurkPanneau_Sans_Grille.bmp", Face(60, 20, 290, 235, 257, 310)},
            // Tunnel and ceiling shutters: the leader lines, the height
            // under the slab, the size tables and the duct wall.
            {"Zobu_PiedDeColonne.jpg", {H(312, 552, 143), H(312, 552, 194), H(317, 557, 502), V(290, 340, 396)}},
            {"Hovimat_Dalle.jpg", {H(207, 447, 452), H(207, 447, 482), V(430, 300, 360)}},
            {"Hovimat_Trainasse.jpg", Tableau(2)},
        };
        TPlaces zobu = Tableau(4);
        zobu.push_back(V(540, 200, 230));
        d["Zobu_Trainasse.jpg"] = zobu;
        for (const char *f : {"Fenlurk_Cote.bmp", "FenlurkPanneau_Cote.bmp", "Sepluk_Cote.bmp", "Sepluk_Cote_SansCC.bmp"})
            d[QString::fromLatin1(f)] = Face(60, 140, 300, 340, 128, 320);
        for (const char *f : {"VCFmB.jpg", "VCF1VB.jpg", "QWA_haut.bmp", "VMbGf.jpg", "Vpf1VBGF.jpg", "VCF1VBGF.jpg",
                              "VPF2VB.jpg", "VCF2VB.jpg", "Vpf2VBgf.jpg", "VCF2VBgf.jpg", "VCFMH.jpg", "Vpf1Vh.jpg",
                              "Vcf1VH.jpg", "VMHgf.jpg", "VPF1VhGF.jpg", "Vcf1VHGF.jpg", "Vpf2VH.jpg", "VCF2VH.jpg",
                              "Vpf2VHgf.jpg", "Vcf2VHGF.jpg"})
            d[QString::fromLatin1(f)] = Face(60, 30, 290, 265, 291, 330);
        return d;
    }();
    return dessins;
}

// Room left between a label's letters and the drawing area's frame lines.
constexpr int kMargeCadre = 6;

// What the pictures draw (lines, products, texts), as against their white
// ground and light fills.
bool Fonce(QRgb c) { return qGray(c) < 160; }

// The shipped picture, read once.
const QImage &Image(const QString &fichier)
{
    static std::map<QString, QImage> images;
    auto i = images.find(fichier);
    if (i == images.end())
        i = images.emplace(fichier, QImage(fichier).convertToFormat(QImage::Format_RGB32)).first;
    return i->second;
}

// A line is drawn when its pixels (ends left out, one pixel either side
// allowed) are nearly all dark.
bool LigneDessinee(const QImage &image, bool horizontale, int a, int b, int position)
{
    int fonces = 0, total = 0;
    for (int k = a + 3; k <= b - 3; ++k) {
        bool ici = false;
        for (int d = -1; d <= 1 && !ici; ++d) {
            const QPoint p = horizontale ? QPoint(k, position + d) : QPoint(position + d, k);
            ici = image.valid(p) && Fonce(image.pixel(p));
        }
        fonces += ici;
        ++total;
    }
    return total > 0 && fonces >= 0.9 * total;
}

// The places of every picture are drawn in its pixels: checked once per picture.
void VerifiePlacesDessinees(const QString &fichier, const TPlaces &places)
{
    static std::map<QString, bool> vus;
    if (vus.count(fichier))
        return;
    vus[fichier] = true;
    const QImage &image = Image(fichier);
    const std::string nom = QFileInfo(fichier).fileName().toStdString();
    for (const TPlace &p : places) {
        if (p.genre == TPlace::Case) {
            EXPECT_TRUE(LigneDessinee(image, true, p.cellule.left(), p.cellule.right(), p.cellule.top()))
                << nom << ": cell top at " << p.cellule.top();
            EXPECT_TRUE(LigneDessinee(image, true, p.cellule.left(), p.cellule.right(), p.cellule.bottom()))
                << nom << ": cell bottom at " << p.cellule.bottom();
        } else {
            EXPECT_TRUE(LigneDessinee(image, p.genre == TPlace::LigneH, p.a, p.b, p.position))
                << nom << ": no line at " << p.position << " from " << p.a << " to " << p.b;
        }
    }
}

// The value stands on its place: above a horizontal line and within its
// length, beside a vertical one at a height within it, or with its letters
// in the middle of its cell (a pixel and a half either way).
bool SurSaPlace(const QRectF &r, const QRectF &encre, const TPlace &p, const QPointF &o)
{
    switch (p.genre) {
    case TPlace::LigneH: {
        const double y = o.y() + p.position;
        return r.left() >= o.x() + p.a - 1 && r.right() <= o.x() + p.b + 1 && y - r.bottom() >= 0 && y - r.bottom() <= 6;
    }
    case TPlace::LigneV: {
        const double x = o.x() + p.position;
        const double milieu = r.center().y();
        const bool cote = (x - r.right() >= 2 && x - r.right() <= 12) || (r.left() - x >= 2 && r.left() - x <= 12);
        return cote && milieu >= o.y() + p.a && milieu <= o.y() + p.b;
    }
    case TPlace::Case: {
        const QRectF cellule = QRectF(p.cellule).translated(o);
        return cellule.contains(r) && std::abs(encre.center().y() - cellule.center().y()) <= 1.5
            && std::abs(encre.center().x() - cellule.center().x()) <= 1.5;
    }
    }
    return false;
}

// The drawings' labels: the dimension labels and the two notes of the front view.
std::vector<const TElementFeuille *> LibellesDessins(const TFeuilleImpression &f)
{
    std::vector<const TElementFeuille *> l;
    for (const TElementFeuille &el : f.Elements())
        if (el.genre == GenreElementFeuille::Libelle && el.imprimable && !el.texte.isEmpty()
            && (el.nom.startsWith(QLatin1String("QRlbCote")) || el.nom.startsWith(QLatin1String("QR_lb_"))))
            l.push_back(&el);
    return l;
}

// Checks one sheet; returns how many values it placed.
int VerifieFeuille(const TFeuilleImpression &f, const QString &quoi)
{
    struct TImage {
        const TPlaces *places;
        QPoint origine;
        const QImage *pixels;
    };
    std::vector<TImage> images;
    TPlaces attendues;
    std::vector<QPoint> origines;
    for (const char *cadre : {"QRImage1", "QRImage2", "QRImage3", "QRImage4"}) {
        const TElementFeuille *el = f.Element(QString::fromLatin1(cadre));
        if (!el || !el->imprimable || el->fichier.isEmpty())
            continue;
        const auto d = Dessins().find(QFileInfo(el->fichier).fileName());
        EXPECT_NE(d, Dessins().end()) << quoi.toStdString() << ": " << el->fichier.toStdString();
        if (d == Dessins().end())
            continue;
        // The picture fills its frame, so its pixels are band pixels.
        const QImage &pixels = Image(el->fichier);
        EXPECT_EQ(pixels.size(), el->rect.size()) << el->fichier.toStdString();
        VerifiePlacesDessinees(el->fichier, d->second);
        images.push_back({&d->second, el->rect.topLeft(), &pixels});
        for (const TPlace &p : d->second) {
            attendues.push_back(p);
            origines.push_back(el->rect.topLeft());
        }
    }

    const bool tunnel = images.size() == 1 && f.Element(QStringLiteral("QRImage4"))->imprimable;
    // The drawing area inside its frame lines (x 424 and 1155), with a
    // margin of its own, and the bars and line that divide it on a wall
    // shutter's or an opening's sheet.
    const QRectF zone(424 + kMargeCadre, 0, 731 - 2 * kMargeCadre, 768);
    std::vector<QRectF> separations;
    for (const char *forme : {"QRShape11", "QRShape13", "QRShape14", "QRlbTitre6", "QRlbTitre7", "QRlbTitre8"}) {
        const TElementFeuille *el = f.Element(QString::fromLatin1(forme));
        if (el && el->imprimable)
            separations.push_back(QRectF(el->rect).adjusted(-1, -1, 1, 1));
    }

    const auto libelles = LibellesDessins(f);
    std::vector<QRectF> encres;
    int valeurs = 0;
    for (const TElementFeuille *l : libelles) {
        const QRectF encre = EncreLibelle(*l);
        const std::string nom = quoi.toStdString() + " « " + l->texte.toStdString() + " »";
        EXPECT_TRUE(zone.contains(encre)) << nom << " leaves the drawing area or touches its frame";
        for (const QRectF &s : separations)
            EXPECT_FALSE(encre.intersects(s)) << nom << " runs over a bar or a title";
        for (const QRectF &autre : encres)
            EXPECT_FALSE(encre.intersects(autre)) << nom << " runs over another label";
        encres.push_back(encre);
        // Nothing the pictures draw lies under its letters.
        for (const TImage &i : images) {
            const QRect dedans = encre.toAlignedRect().translated(-i.origine).intersected(i.pixels->rect());
            int fonces = 0;
            for (int y = dedans.top(); y <= dedans.bottom(); ++y)
                for (int x = dedans.left(); x <= dedans.right(); ++x)
                    fonces += Fonce(i.pixels->pixel(x, y));
            EXPECT_EQ(fonces, 0) << nom << " lies over the drawing";
        }
        if (!l->nom.startsWith(QLatin1String("QRlbCote")) || !l->police.gras)
            continue; // a note
        // The k-th value on the k-th place.
        if (valeurs < static_cast<int>(attendues.size())) {
            EXPECT_TRUE(SurSaPlace(EmpriseLibelle(*l), encre, attendues[valeurs], origines[valeurs]))
                << nom << " is not on its line (value " << valeurs + 1 << ")";
        }
        ++valeurs;
    }
    EXPECT_EQ(valeurs, static_cast<int>(attendues.size())) << quoi.toStdString() << (tunnel ? " (tunnel)" : "");
    return valeurs;
}

// The sheet of a floor as the column page prints it, and as the shutter mode does.
int VerifieEtage(const TBatimentTmx &etude, const TColonne &c, const TEtage &e, const QString &quoi)
{
    int valeurs = 0;
    for (uint8_t mode : {ModeFicheListe, ModeFicheModeVolet})
        valeurs += VerifieFeuille(Feuille(e, TextesFicheEtage(etude, c, e, TOptionsInitCol()), Parametres(mode)),
                                  quoi + QStringLiteral(" mode %1").arg(mode));
    return valeurs;
}

std::unique_ptr<TEtage> Copie(const TEtage &e, uint8_t type)
{
    auto copie = std::make_unique<TEtage>(e.NumEtage, e.Nature, type);
    CopieEtage(e, *copie);
    copie->TypeEtage = type;
    return copie;
}

int IndiceCatalogue(const char *designation)
{
    for (std::size_t i = 0; i < Volets().size(); ++i)
        if (Volets()[i].Designation == QLatin1String(designation))
            return static_cast<int>(i);
    ADD_FAILURE() << designation;
    return -1;
}

} // namespace

// Every placed shutter and opening of both samples, as it stands and with a
// lateral thickness (the positioning notes), from both print roads.
TEST(CotesSurLeursLignes, ChaqueFicheDesExemples)
{
    std::map<QString, int> images;
    for (const char *fichier : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"}) {
        auto etude = Exemple(QString::fromLatin1(fichier));
        for (const TColonne *c : *etude)
            for (const TEtage *e : *c) {
                if (!e->ComposantPose
                    || (e->Nature != NatureVolet && e->Nature != NatureZobu && e->Nature != NatureOuvrant
                        && e->Nature != NatureHovimat))
                    continue;
                const QString quoi = QStringLiteral("%1 %2 étage %3").arg(QString::fromLatin1(fichier), c->NomColonne).arg(e->NumEtage);
                VerifieEtage(*etude, *c, *e, quoi);
                const auto copie = Copie(*e, e->TypeEtage);
                copie->ELV = 20;
                VerifieEtage(*etude, *c, *copie, quoi + QStringLiteral(" ELV"));
                const TFeuilleImpression feuille = Feuille(*copie);
                for (const TElementFeuille &el : feuille.Elements())
                    if (el.genre == GenreElementFeuille::Image && el.imprimable && el.nom != QLatin1String("QRImage6"))
                        ++images[QFileInfo(el.fichier).fileName()];
            }
    }
    // Every kind of sheet of the samples: positioning (both conduit types),
    // reservation, the top and front views, the tunnel and ceiling mountings.
    for (const char *vue : {"Resa_VH.JPG", "Resa_VB.JPG", "Resa_brd.bmp", "ProfondeurKrabel2V.jpg", "V2vProf.jpg",
                            "VMPgau.jpg", "MontageKrabel2vGrille.jpg", "qwa_brd.bmp", "Fenlurk_Cote.bmp",
                            "FenlurkPanneau_Cote.bmp", "FenlurkPanneau_Sans_Grille.bmp",
                            "Zobu_PiedDeColonne.jpg", "Hovimat_Dalle.jpg", "Hovimat_Trainasse.jpg"})
        EXPECT_GT(images[QString::fromLatin1(vue)], 0) << vue;
}

// The print fills one sheet after the other on the same band: each sheet's
// drawing labels are those of a sheet filled afresh, whatever the sheet
// before it set (a note's smaller letters, a value's alignment).
TEST(CotesSurLeursLignes, FeuillesSuccessivesCommeNeuves)
{
    auto etude = Exemple(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"));
    TFeuilleImpression suite;
    int feuilles = 0;
    for (const TColonne *c : *etude)
        for (const TEtage *e : *c) {
            if (!e->ComposantPose || e->Nature == 1 || e->Nature == 2)
                continue;
            const auto copie = Copie(*e, e->TypeEtage);
            copie->ELV = 20;
            const TTextesFiche textes = TextesFicheEtage(*etude, *c, *copie, TOptionsInitCol());
            ChargementDesDonneesPourImpression(suite, *copie, textes, Parametres());
            const TFeuilleImpression neuve = Feuille(*copie, textes);
            const auto attendus = LibellesDessins(neuve);
            const auto obtenus = LibellesDessins(suite);
            ASSERT_EQ(obtenus.size(), attendus.size()) << c->NomColonne.toStdString();
            for (std::size_t i = 0; i < attendus.size(); ++i) {
                const std::string ou = c->NomColonne.toStdString() + " « " + attendus[i]->texte.toStdString() + " »";
                EXPECT_EQ(obtenus[i]->texte, attendus[i]->texte) << ou;
                EXPECT_EQ(obtenus[i]->rect, attendus[i]->rect) << ou;
                EXPECT_EQ(obtenus[i]->police.taillePx, attendus[i]->police.taillePx) << ou;
                EXPECT_EQ(obtenus[i]->police.gras, attendus[i]->police.gras) << ou;
                EXPECT_EQ(EncreLibelle(*obtenus[i]), EncreLibelle(*attendus[i])) << ou;
            }
            ++feuilles;
        }
    EXPECT_GT(feuilles, 40);
}

// The floors no sample holds, on both conduit types: tunnel shutters at the
// foot of a conduit (with and without blade overhang) and along the ceiling,
// ceiling shutters likewise, a Brodimexa opening of each size the order table
// names with every grille and with and without counter-frame, every grille of
// the other openings, every Krabel front view and every Dujamir picture.
TEST(CotesSurLeursLignes, ChaqueVarianteDesDessins)
{
    auto etude = Exemple(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"));
    const TColonne &colonne = **etude->begin();
    std::vector<std::pair<std::unique_ptr<TEtage>, QString>> etages;
    const auto ajoute = [&](const TEtage &e, const QString &quoi) {
        for (uint8_t type : {0, 1})
            etages.emplace_back(Copie(e, type), quoi + QStringLiteral(" type %1").arg(type));
    };
    const auto etage = [](uint8_t nature) {
        auto e = std::make_unique<TEtage>(1, nature, 0);
        e->ComposantPose = true;
        e->HauteurSousPlafond = 2700;
        e->EpaisseurConduit = 50;
        e->ELV = 20;
        return e;
    };

    for (const auto &[nature, designation] : {std::pair{NatureZobu, "Zobu DES EI90"}, std::pair{NatureHovimat, "Hovimat El 90 S"}})
        for (uint8_t montage : {3, 4})
            for (uint32_t hauteur : {500u, 620u}) {
                auto t = etage(nature);
                t->IndiceVolet = IndiceCatalogue(designation);
                t->TypeMontage = montage;
                t->DimensionX = 700;
                t->DimensionY = hauteur;
                ajoute(*t, QStringLiteral("%1 montage %2 Y %3").arg(QLatin1String(designation)).arg(montage).arg(hauteur));
            }

    const auto ouvrant = [&](uint8_t format, const char *designation, uint32_t x, uint32_t y, uint8_t grille,
                             uint8_t contreCadre) {
        auto o = etage(NatureOuvrant);
        o->FormatVentil = format;
        o->IndiceVolet = IndiceCatalogue(designation);
        o->DimensionX = x;
        o->DimensionY = y;
        o->Grille = grille;
        o->ContreCadre = contreCadre;
        o->HauteurDispoBrodimexa = 2400;
        return o;
    };
    const std::pair<uint32_t, uint32_t> tailles[] = {{500, 520}, {600, 420}, {550, 520}, {600, 620}, {750, 520},
                                                      {650, 620}, {700, 720}, {800, 620}, {750, 720}};
    for (const auto &[x, y] : tailles)
        for (uint8_t grille : {0, 1, 2})
            for (uint8_t contreCadre : {0, 1}) {
                auto b = ouvrant(5, "Brodimexa", x, y, grille, contreCadre);
                b->GrilleExterieure = 5;
                b->Decalage = 150;
                ajoute(*b, QStringLiteral("Brodimexa %1 x %2 grille %3 cc %4").arg(x).arg(y).arg(grille).arg(contreCadre));
            }
    const std::pair<uint8_t, const char *> ouvrants[] = {
        {6, "Fenlurk Lames 2013"}, {10, "Fenlurk Panneau 2012"}, {13, "Sepluk"}};
    for (const auto &[format, designation] : ouvrants)
        for (uint8_t grille : {0, 1, 2})
            for (uint8_t contreCadre : {0, 1})
                for (bool reservation : {false, true}) {
                    auto o = ouvrant(format, designation, 900, 750, grille, contreCadre);
                    o->CBUtiliserReservation = reservation;
                    o->FenlurkPanneauLargeurReservation = 1000;
                    o->FenlurkPanneauHauteurReservation = 850;
                    ajoute(*o, QStringLiteral("%1 grille %2 cc %3 réservation %4")
                                  .arg(QLatin1String(designation)).arg(grille).arg(contreCadre).arg(reservation));
                }

    for (uint8_t vantaux : {1, 2})
        for (uint8_t grille : {0, 1, 2, 3, 4, 255}) {
            auto k = etage(NatureVolet);
            k->FamilleVolet = 1;
            k->IndiceVolet = IndiceCatalogue(vantaux == 1 ? "Krabel D 1V EI90" : "Krabel D 2V EI90");
            k->NombreVantail = vantaux;
            k->DimensionX = 800;
            k->DimensionY = 800;
            k->Grille = grille;
            k->ContreCadre = 0;
            ajoute(*k, QStringLiteral("Krabel %1V grille %2").arg(vantaux).arg(grille));
        }
    for (uint8_t motorisation : {0, 1, 2, 3})
        for (uint8_t vantaux : {1, 2})
            for (uint8_t mecanisme : {0, 1})
                for (uint8_t grille : {0, 1, 2, 255})
                    for (uint8_t degre : {0, 3}) {
                        auto d = etage(NatureVolet);
                        d->FamilleVolet = 0;
                        d->IndiceVolet = IndiceCatalogue(vantaux == 1 ? "Dujamir D 1V EI60 Manuel" : "Dujamir D 2V EI60 Manuel");
                        d->NombreVantail = vantaux;
                        d->Motorisation = motorisation;
                        d->Mecanisme = mecanisme;
                        d->Grille = grille;
                        d->DegreCoupeFeu = degre;
                        d->CodeArticle = motorisation == 2 && vantaux == 1 ? QStringLiteral("11044216") : QString();
                        d->DimensionX = 650;
                        d->DimensionY = 750;
                        ajoute(*d, QStringLiteral("Dujamir motorisation %1 %2V mécanisme %3 grille %4 degré %5")
                                      .arg(motorisation).arg(vantaux).arg(mecanisme).arg(grille).arg(degre));
                    }

    std::map<QString, int> vues;
    for (const auto &[e, quoi] : etages) {
        VerifieEtage(*etude, colonne, *e, quoi);
        const TFeuilleImpression feuille = Feuille(*e);
        for (const TElementFeuille &el : feuille.Elements())
            if (el.genre == GenreElementFeuille::Image && el.imprimable && !el.fichier.isEmpty())
                ++vues[QFileInfo(el.fichier).fileName()];
    }
    // Every picture that carries values is drawn on some sheet.
    for (const auto &[image, places] : Dessins())
        EXPECT_GT(vues[image], 0) << image.toStdString();
}

// A Dujamir front view shows the release mechanism at the top for a top
// mechanism (Mecanisme 0) and at the bottom otherwise: the mechanism is the
// picture's orange accent, in the upper or the lower half of the frame.
TEST(CotesSurLeursLignes, MecanismeDujamirEnHautOuEnBas)
{
    std::map<QString, int> vues;
    for (uint8_t motorisation : {0, 2})
        for (uint8_t vantaux : {1, 2})
            for (uint8_t grille : {0, 255})
                for (uint8_t degre : {0, 3})
                    for (uint8_t mecanisme : {0, 1}) {
                        TEtage d(1, NatureVolet, 0);
                        d.ComposantPose = true;
                        d.FamilleVolet = 0;
                        d.NombreVantail = vantaux;
                        d.Motorisation = motorisation;
                        d.Mecanisme = mecanisme;
                        d.Grille = grille;
                        d.DegreCoupeFeu = degre;
                        const TFeuilleImpression feuille = Feuille(d);
                        const TElementFeuille *face = feuille.Element(QStringLiteral("QRImage3"));
                        ASSERT_TRUE(face && face->imprimable);
                        const QImage &image = Image(face->fichier);
                        double somme = 0;
                        int orange = 0;
                        for (int y = 0; y < image.height(); ++y)
                            for (int x = 0; x < image.width(); ++x) {
                                const QColor c(image.pixel(x, y));
                                if (c.red() > 180 && c.green() > 80 && c.green() < 150 && c.blue() < 90) {
                                    somme += y;
                                    ++orange;
                                }
                            }
                        const std::string nom = QFileInfo(face->fichier).fileName().toStdString();
                        ASSERT_GT(orange, 0) << nom;
                        // The frame runs from 30 to 265.
                        if (mecanisme == 0)
                            EXPECT_LT(somme / orange, 147) << nom << " draws the mechanism at the bottom";
                        else
                            EXPECT_GT(somme / orange, 147) << nom << " draws the mechanism at the top";
                        ++vues[QFileInfo(face->fichier).fileName()];
                    }
    EXPECT_GE(vues.size(), 20u);
}

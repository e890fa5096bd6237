// What the page stores after a floor's options are validated is what a new
// program computes from the stored design: the study saved, opened in a new
// program, its conduit visited and saved again, reads the same byte for
// byte. Steps of a designer on the Tilleuls sample's VH2, whose withdrawn
// tunnel shutter (floor 12) is replaced first by another range.
#include <gtest/gtest.h>

#include "DifferencesEtude.h"
#include "SessionColonne.h"

#include "ColumnDesign/Engine/GrillesColonne.h"
#include "Platform/Ui/Grille.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QString kTilleuls = QStringLiteral("Residence_Les_Tilleuls.etx");

// The range pages of the set-up dialog, by their names.
const char *const kKrabel = "opKrabel";
const char *const kTunnel = "AdvOfficePage1";

TColonne *Conduit(const QString &nom)
{
    for (TColonne *c : *BatimentEnCours)
        if (c->NomColonne == nom && c->TypeColonne == 0)
            return c;
    return nullptr;
}

// "Options du volet pour cet étage" of floor n, validated on the range page
// `page` after `saisit` typed into it.
void OptionsDuVolet(TSessionColonne &s, int n, const char *page,
                    const std::function<void(QDialog &)> &saisit = [](QDialog &) {})
{
    s.page->SelectionnerEtage(n);
    s.page->GrilleEtages()->setCurrentCell(n, 2);
    const bool vu = TSessionColonne::pendantDialogue([&] { s.page->AdvToolButton1Click(); }, [&](QDialog &d) {
        auto *pager = d.findChild<QTabWidget *>(QStringLiteral("AdvOfficePager1"));
        ASSERT_NE(pager, nullptr);
        for (int i = 0; i < pager->count(); ++i)
            if (pager->widget(i)->objectName() == QLatin1String(page))
                pager->setCurrentIndex(i);
        saisit(d);
        d.findChild<QPushButton *>(QStringLiteral("btValider2"))->click();
    });
    ASSERT_TRUE(vu) << n << " " << page;
}

// The withdrawn tunnel shutter of floor 12 taken away for a Krabel.
void RemplaceVoletTunnel(TSessionColonne &s)
{
    OptionsDuVolet(s, 12, kKrabel);
}

using Etapes = std::function<void(TSessionColonne &, TColonne &)>;

// On VH2 of the sample, its tunnel shutter replaced and then `avant` run
// (when given), the page left and the study saved (A).
// Without `suite`, a new program opens A, visits VH2 and saves: the same as
// A. With `suite`, both the first program and a new program on A run it on
// VH2 and leave: the same studies.
void CommeRouverte(const Etapes &avant, const Etapes &suite)
{
    QTemporaryDir dossier;
    const QString chemin = QDir(dossier.path()).filePath(QStringLiteral("A.etx"));
    QByteArray a, vivant;
    {
        TSessionColonne s;
        ASSERT_TRUE(s.ouvreEtude(kTilleuls));
        TColonne *vh2 = Conduit(QStringLiteral("VH2"));
        ASSERT_NE(vh2, nullptr);
        s.entre(*vh2);
        RemplaceVoletTunnel(s);
        if (avant)
            avant(s, *vh2);
        s.quitte();
        a = s.etude();
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(a);
        f.close();
        if (suite) {
            s.entre(*vh2);
            suite(s, *vh2);
            s.quitte();
        }
        vivant = s.etude();
    }
    TSessionColonne s;
    ASSERT_TRUE(s.ouvreFichier(chemin));
    TColonne *vh2 = Conduit(QStringLiteral("VH2"));
    ASSERT_NE(vh2, nullptr);
    s.entre(*vh2);
    if (suite)
        suite(s, *vh2);
    s.quitte();
    const QByteArray frais = s.etude();
    EXPECT_TRUE(frais == vivant) << DifferencesEtudes(frais, vivant).toStdString();
}

} // namespace

// A floor whose shutter the options took away (another range chosen) no
// longer counts in the real flows of the others: neither the trial leak it
// kept nor the duty of the design before; the withdrawn tunnel shutter of
// floor 12 replaced first, floor 11 given the Krabel range, CF2h.
TEST(EtudeRouverte, VoletRetireParLesOptionsNeCompteplus)
{
    CommeRouverte(
        [](TSessionColonne &s, TColonne &vh2) {
            OptionsDuVolet(s, 11, kKrabel, [](QDialog &d) {
                auto *cf2h = d.findChild<QAbstractButton *>(QStringLiteral("rbDegreKrabel2h"));
                ASSERT_NE(cf2h, nullptr);
                cf2h->click();
            });
            const TEtage *onze = TSessionColonne::etage(vh2, 11);
            EXPECT_FALSE(onze->ComposantPose);
            EXPECT_EQ(onze->FamilleVolet, 1);
        },
        nullptr);
}

// Floor 11 reset (« Réinitialiser l'étage en cours »): without its shutter
// it adds no leak to the fires above it, whatever trial leak its record kept.
TEST(EtudeRouverte, EtageReinitialiseNeFuitPlus)
{
    CommeRouverte(
        [](TSessionColonne &s, TColonne &vh2) {
            s.page->SelectionnerEtage(11);
            s.page->miReinitEtageClick();
            EXPECT_FALSE(TSessionColonne::etage(vh2, 11)->ComposantPose);
        },
        nullptr);
}

// The tunnel floor, replaced first, put back on the tunnel page with another
// velocity (8 -> 9 m/s): the fan row at once holds the duty of the design as
// it now stands (the largest flow of a fitted shutter raised by the
// tolerable leak), not the one of the tunnel shutter taken away.
TEST(EtudeRouverte, OptionsDuVoletRecalculeLeVentilateur)
{
    CommeRouverte(
        [](TSessionColonne &s, TColonne &vh2) {
            OptionsDuVolet(s, 12, kTunnel, [](QDialog &d) {
                auto *vitesse = d.findChild<QSpinBox *>(QStringLiteral("ed_vit_zobu"));
                ASSERT_NE(vitesse, nullptr);
                vitesse->setValue(9);
            });
            EXPECT_FALSE(TSessionColonne::etage(vh2, 12)->ComposantPose);
            uint32_t plusGrand = 0;
            for (const TEtage *e : vh2)
                if (e->Nature == NatureVolet && e->ComposantPose)
                    plusGrand = std::max(plusGrand, e->Debit);
            const TEtage *tourelle = TSessionColonne::etage(vh2, 0);
            ASSERT_TRUE(tourelle->ComposantPose);
            EXPECT_EQ(tourelle->Debit, static_cast<uint32_t>(std::nearbyint(plusGrand * (1.0 + vh2.DebitDeFuiteTolerable / 100.0))));
        },
        nullptr);
}

// The former tunnel floor, a Krabel floor without a product once saved, is
// given a ceiling shutter: live and in a new program on the saved study the
// shutter and the conduit are computed alike (the floor holds no tunnel run
// of the shutter it had before).
TEST(EtudeRouverte, AncienVoletTunnelReposeSansSesReseaux)
{
    CommeRouverte(nullptr, [](TSessionColonne &s, TColonne &vh2) {
        OptionsDuVolet(s, 12, kTunnel, [](QDialog &d) {
            auto *debit = d.findChild<QLineEdit *>(QStringLiteral("ed_deb_zobu"));
            ASSERT_NE(debit, nullptr);
            debit->selectAll();
            QTest::keyClicks(debit, QStringLiteral("5000"));
        });
        s.page->ChoisitTaille(TGrilleColonne::Hovimat, 1);
        const TEtage *douze = TSessionColonne::etage(vh2, 12);
        EXPECT_EQ(douze->Nature, NatureHovimat);
        EXPECT_TRUE(douze->ComposantPose);
    });
}

// The former tunnel floor put back on the tunnel page, left without a size:
// it holds nothing of the tunnel shutter it had (no run, no flow, no leak).
TEST(EtudeRouverte, AncienVoletTunnelSansProduitNeGardeRien)
{
    CommeRouverte(nullptr, [](TSessionColonne &s, TColonne &vh2) {
        OptionsDuVolet(s, 12, kTunnel);
        const TEtage *douze = TSessionColonne::etage(vh2, 12);
        EXPECT_EQ(douze->Nature, NatureHovimat);
        EXPECT_FALSE(douze->ComposantPose);
    });
}

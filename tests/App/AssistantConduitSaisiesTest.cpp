// A new conduit set up through the wizard after another conduit was looked
// at: its floors take the flow and velocity typed in the wizard, and the
// column page shows them, whatever the conduit seen before left on the page.
#include <gtest/gtest.h>

#include "SaisieDialogue.h"
#include "SessionColonne.h"

#include "ProjectQuote/Forms/GestionProjet.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Forms/Principale.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

using SaisieDialogue::Clic;
using SaisieDialogue::Tape;

const TColonne *Conduit(const QString &nom)
{
    for (const TColonne *c : *BatimentEnCours)
        if (c->NomColonne == nom)
            return c;
    return nullptr;
}

} // namespace

// Belvédère: VB1 (a supply conduit of 5500 m3/h at 5 m/s) opened and
// validated, then a new extraction conduit of 3 levels, 600 x 400 mm,
// 3600 m3/h at 8 m/s: each of its floors and its defaults row holds
// 3600 m3/h and 8 m/s, and so does the page that opens on it.
TEST(AssistantConduitSaisies, NouveauConduitApresUnConduitDAmenee)
{
    TSessionColonne s;
    ASSERT_TRUE(s.ouvreEtude(QStringLiteral("Centre_Affaires_Le_Belvedere.etx")));
    const TColonne *vb1 = Conduit(QStringLiteral("VB1"));
    ASSERT_NE(vb1, nullptr);
    s.entre(*vb1);
    ASSERT_EQ(s.principale->FPage, TfrmPrincipale::kPageConduit);
    s.quitte();
    ASSERT_EQ(s.principale->FPage, TfrmPrincipale::kPageGestion);

    const int avant = BatimentEnCours->Count();
    ASSERT_TRUE(TSessionColonne::pendantDialogue([&] { s.gestion->NouveauConduit(0); }, [](QDialog &d) {
        Tape(d, "Edit2", QStringLiteral("3"));
        Clic(d, "btSuivant");
        Tape(d, "ed_l", QStringLiteral("600"));
        Tape(d, "ed_h", QStringLiteral("400"));
        Clic(d, "btSuivant");
        // 3600 m3/h and 8 m/s are the start values: left as they show.
        EXPECT_EQ(d.findChild<QLineEdit *>(QStringLiteral("edDebitKrabel"))->text(), QStringLiteral("3600"));
        EXPECT_EQ(d.findChild<QSpinBox *>(QStringLiteral("seVitesseKrabel"))->value(), 8);
        Clic(d, "btSuivant");
        Clic(d, "bt_valid_col");
    }));
    ASSERT_EQ(BatimentEnCours->Count(), avant + 1);
    const TColonne &nouveau = *BatimentEnCours->GetItem(avant);
    ASSERT_EQ(nouveau.TypeColonne, 0);
    ASSERT_EQ(s.principale->FPage, TfrmPrincipale::kPageConduit);

    int lignes = 0;
    for (const TEtage *e : nouveau) {
        if (e->Nature == NatureTourelle)
            continue;
        ++lignes;
        EXPECT_EQ(e->Debit, 3600u) << "floor " << int(e->NumEtage);
        EXPECT_EQ(e->Vitesse, 8u) << "floor " << int(e->NumEtage);
    }
    EXPECT_EQ(lignes, 4); // levels 1 to 3 and the defaults row
    const auto *debit = s.page->findChild<QLineEdit *>(QStringLiteral("ed_debit_onglet"));
    const auto *vitesse = s.page->findChild<QSpinBox *>(QStringLiteral("ed_vitesse_onglet"));
    ASSERT_NE(debit, nullptr);
    ASSERT_NE(vitesse, nullptr);
    EXPECT_EQ(debit->text(), QStringLiteral("3600"));
    EXPECT_EQ(vitesse->value(), 8);
}

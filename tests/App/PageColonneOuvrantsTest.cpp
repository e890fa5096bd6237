// The facade openings of the sample supply conduits on the column page: a
// reopened study shows each opening on the size it holds, and an opening
// whose list has become empty is flagged the same way in the session that
// placed it and in the study reopened.
#include <gtest/gtest.h>

#include "ProgrammeColonne.h"

#include "StudyModel/Engine/Etude/FichierEtude.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace ProgrammeColonne;

namespace {

// The size highlighted in the result grid shown, as "width x height".
QString TailleSelectionnee(const Programme &p)
{
    const int onglet = p.page->OngletActif();
    if (onglet < 0 || onglet >= kNombreGrillesColonne)
        return {};
    const Platform::Grille *g = p.page->GrilleResultats(static_cast<TGrilleColonne>(onglet));
    const int ligne = g->currentRow();
    return ligne < 0 ? QString() : TexteLigne(g, ligne, 0) + QStringLiteral(" x ") + TexteLigne(g, ligne, 1);
}

bool Avertissement(const Programme &p, int ligne)
{
    const QTableWidgetItem *item = p.page->GrilleEtages()->item(ligne, 2);
    return item && item->data(Qt::DecorationRole).isValid();
}

// The page's flow typed, then Enter: the selected floor searched with it.
void TapeDebit(Programme &p, const QString &debit)
{
    auto *champ = p.page->findChild<QLineEdit *>(QStringLiteral("ed_debit_onglet"));
    ASSERT_NE(champ, nullptr);
    champ->setFocus();
    champ->selectAll();
    QTest::keyClicks(champ, debit);
    QTest::keyClick(champ, Qt::Key_Return);
}

} // namespace

// Opened from the sample files, each opening floor shows, highlighted in
// its grid, the size the file gives it: Belvédère VB4 RDC, a Sepluk of
// 900 x 600, and Tilleuls VB1 floor 5, a Brodimexa of 1000 x 750 (neither
// the first size of its list).
TEST(PageColonneOuvrants, RouvertSurLaTaillePlacee)
{
    const struct {
        const char *etude, *conduit;
        int etage;
        const char *taille;
    } cas[] = {{"Centre_Affaires_Le_Belvedere.etx", "VB4", 4, "900 x 600"},
               {"Residence_Les_Tilleuls.etx", "VB1", 5, "1000 x 750"}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.conduit);
        Programme p;
        TColonne *conduit = p.ouvre(QLatin1String(c.etude), QLatin1String(c.conduit));
        ASSERT_NE(conduit, nullptr);
        const TEtage *e = Etage(*conduit, c.etage);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->Nature, NatureOuvrant);
        p.page->SelectionnerEtage(c.etage);
        EXPECT_EQ(TailleSelectionnee(p), QLatin1String(c.taille));
    }
}

// Belvédère VB4 RDC: a size chosen, the study saved; a flow that no Sepluk
// passes (70000 m3/h, the page's largest) typed on the floor flags it (its list is empty). The study saved
// before, reopened and given the same flow, flags the same floor.
TEST(PageColonneOuvrants, ListeVideSignaleePareilEnSessionEtRouvert)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString fichier = dossier.filePath(QStringLiteral("vb4.etx"));
    const QString debit = QStringLiteral("70000");
    Programme p;
    ASSERT_NE(p.ouvre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), QStringLiteral("VB4")), nullptr);
    p.page->SelectionnerEtage(4);
    p.page->ChoisitTaille(TGrilleColonne::Sepluk, 2);
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EcritEtude(*BatimentEnCours, QString::fromLatin1(Platform::kVersionText), false));
    }
    ASSERT_FALSE(Avertissement(p, 4));
    TapeDebit(p, debit);
    const bool enSession = Avertissement(p, 4);
    EXPECT_TRUE(enSession);

    TColonne *rouvert = nullptr;
    for (TColonne *c : p.charge(fichier))
        if (c->NomColonne == QLatin1String("VB4"))
            rouvert = p.entre(*c);
    ASSERT_NE(rouvert, nullptr);
    p.page->SelectionnerEtage(4);
    ASSERT_FALSE(Avertissement(p, 4));
    TapeDebit(p, debit);
    EXPECT_EQ(Avertissement(p, 4), enSession);
    EXPECT_TRUE(Etage(*rouvert, 4)->ComposantPose);
}

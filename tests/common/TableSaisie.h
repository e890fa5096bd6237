#pragma once
// The table every number field of the design screens is tried with: 0, a
// negative value, one above the range, a digit more than its largest value
// has (and a decimal more for a decimal field), a comma and a point, and its
// least value. Each is refused with a message naming the field and its range,
// or accepted exactly as typed: by the engine's judgement (VerifieTableSaisie)
// and in the field on screen, typed key by key (VerifieChampEcran).
#include "StudyModel/Engine/SaisieNumerique.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

struct TCasSaisie {
    const char *nom;
    QString texte;
    bool accepte;
    QString raison; // refused: part of its reason
};

inline std::vector<TCasSaisie> CasDuChamp(const TPlageSaisie &p)
{
    const qint64 maxi = std::llround(std::floor(p.Maximum));
    const qint64 mini = std::llround(std::ceil(p.Minimum));
    const qint64 valide = mini == 0 ? 1 : mini;
    const bool decimal = p.Decimales > 0;
    const QString entiers = QStringLiteral("que des nombres entiers");
    std::vector<TCasSaisie> cas{
        {"zéro", QStringLiteral("0"), p.Minimum <= 0.0, QStringLiteral("le minimum est")},
        {"négatif", QStringLiteral("-%1").arg(valide), false, QStringLiteral("négatives")},
        {"un au-dessus", QString::number(maxi + 1), false, QStringLiteral("le maximum est")},
        {"un chiffre de trop", QString(QString::number(maxi).size() + 1, QLatin1Char('9')), false,
         QStringLiteral("le maximum est")},
        {"virgule", QStringLiteral("%1,5").arg(valide), decimal && valide + 0.5 <= p.Maximum, entiers},
        {"point", QStringLiteral("%1.5").arg(valide), decimal && valide + 0.5 <= p.Maximum, entiers},
        {"le minimum", QString::number(mini), true, QString()},
    };
    if (decimal)
        cas.push_back({"une décimale de trop", QStringLiteral("%1,%2").arg(valide).arg(QString(p.Decimales + 1, QLatin1Char('5'))),
                       false, QStringLiteral("au plus")});
    return cas;
}

// The engine's judgement of each case.
inline void VerifieTableSaisie(const QString &nom, const TPlageSaisie &p)
{
    SCOPED_TRACE(nom.toStdString());
    ASSERT_TRUE(p.Valide());
    for (const TCasSaisie &c : CasDuChamp(p)) {
        SCOPED_TRACE(::testing::Message() << c.nom << " « " << c.texte.toStdString() << " »");
        const TAvisSaisie a = AvisSaisie(p, c.texte);
        if (c.accepte) {
            EXPECT_EQ(a.Etat, TEtatSaisie::Acceptee);
            QString etude = c.texte;
            etude.replace(QLatin1Char(','), QLatin1Char('.'));
            EXPECT_EQ(a.TexteEtude, etude);
            continue;
        }
        EXPECT_EQ(a.Etat, TEtatSaisie::Refusee);
        EXPECT_NE(AvisFrappe(p, c.texte).Etat, TEtatSaisie::Acceptee);
        EXPECT_TRUE(a.Message.contains(QStringLiteral("« %1 »").arg(p.Champ))) << a.Message.toStdString();
        EXPECT_TRUE(a.Message.contains(TextePlage(p))) << a.Message.toStdString();
        EXPECT_TRUE(a.Message.contains(c.raison)) << a.Message.toStdString();
    }
}

// The table, then each bound from both sides (the least and the largest value
// accepted, one below and one above refused) and texts that are no number.
inline void VerifieTableEtBornes(const QString &nom, const TPlageSaisie &p)
{
    VerifieTableSaisie(nom, p);
    SCOPED_TRACE(nom.toStdString());
    const qint64 maxi = std::llround(std::floor(p.Maximum));
    const qint64 mini = std::llround(std::ceil(p.Minimum));
    const struct {
        QString texte;
        bool accepte;
    } cas[] = {
        {QString::number(mini), true},      {QString::number(mini - 1), false}, {QString::number(maxi), true},
        {QString::number(maxi + 1), false}, {QStringLiteral("1a"), false},      {QStringLiteral("abc"), false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        const TAvisSaisie a = AvisSaisie(p, c.texte);
        EXPECT_EQ(a.Etat == TEtatSaisie::Acceptee, c.accepte);
        if (c.accepte) {
            EXPECT_EQ(a.TexteEtude, c.texte);
            continue;
        }
        EXPECT_TRUE(a.Message.contains(QStringLiteral("« %1 »").arg(p.Champ))) << a.Message.toStdString();
        EXPECT_TRUE(a.Message.contains(TextePlage(p))) << a.Message.toStdString();
    }
}

// A number field on screen: the widget that takes the keys (a line edit or a
// spin box), its text, and how a test puts a start value in it.
struct TChampEcran {
    QWidget *cible = nullptr;
    std::function<QString()> texte;
    std::function<void(const QString &)> definit;
};

inline TChampEcran ChampEcran(QLineEdit *champ)
{
    return {champ, [champ] { return champ->text(); }, [champ](const QString &t) { champ->setText(t); }};
}

inline TChampEcran ChampEcran(QSpinBox *spin)
{
    return {spin, [spin] { return spin->cleanText(); }, [spin](const QString &t) { spin->setValue(t.toInt()); }};
}

// Each case typed key by key into the field on screen (its window shown),
// starting from the value `depart`: an accepted text stands in the field and
// is what the screen takes (`pris`, when given); a refused one never stands in
// the field whole, what the screen takes stays a value of the range, and the
// note under the field names the field and its range. (The wizard's first
// steps take every text and check it on "Suivant": no `pris` for them.)
inline void VerifieChampEcran(const TChampEcran &champ, const TPlageSaisie &p, const QString &depart,
                              const std::function<QString()> &pris)
{
    SCOPED_TRACE(champ.cible->objectName().toStdString());
    QWidget *fenetre = champ.cible->window();
    const auto note = [fenetre] { return fenetre->findChild<QLabel *>(QStringLiteral("noteSaisie")); };
    for (const TCasSaisie &c : CasDuChamp(p)) {
        SCOPED_TRACE(::testing::Message() << c.nom << " « " << c.texte.toStdString() << " »");
        champ.definit(depart);
        if (note())
            note()->hide();
        champ.cible->setFocus();
        QTest::keyClick(champ.cible, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(champ.cible, Qt::Key_Backspace);
        QTest::keyClicks(champ.cible, c.texte);
        QApplication::processEvents();
        if (c.accepte) {
            EXPECT_EQ(champ.texte(), c.texte);
            if (pris) {
                EXPECT_EQ(pris(), c.texte);
            }
            continue;
        }
        EXPECT_NE(champ.texte(), c.texte);
        if (pris) {
            EXPECT_EQ(AvisSaisie(p, pris()).Etat, TEtatSaisie::Acceptee) << pris().toStdString();
        }
        // Each of these texts meets a refused key on its way.
        ASSERT_NE(note(), nullptr);
        EXPECT_TRUE(note()->isVisible());
        EXPECT_TRUE(note()->text().contains(QStringLiteral("« %1 »").arg(p.Champ))) << note()->text().toStdString();
        EXPECT_TRUE(note()->text().contains(TextePlage(p))) << note()->text().toStdString();
    }
    champ.definit(depart);
}

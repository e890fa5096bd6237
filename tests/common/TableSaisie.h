#pragma once
// What every number field of the design screens is tried with: its range
// written out as the rule gives it, each bound from both sides
// (VerifiePlageAttendue); and the field on screen (VerifieChampEcran), typed
// key by key and pasted, showing exactly what was typed: a text that is no
// value stays, marked, with its note, and is never taken.
#include "StudyModel/Engine/SaisieNumerique.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

// A field's range as the rule gives it, written out in a test's table: the
// expectations of a range test come from here, never from the code's own
// range.
struct TPlageAttendue {
    const char *nom;   // the field's designed name
    const char *champ; // its caption in the messages
    double mini, maxi;
    const char *unite;
    int decimales = 0;

    TPlageSaisie Plage() const
    {
        return TPlageSaisie::De(QString::fromUtf8(champ), mini, maxi, QString::fromUtf8(unite), decimales);
    }
};

// A value written as the user types it (the program's comma).
inline QString TexteTape(double valeur, int decimales)
{
    QString t = QString::number(valeur, 'f', decimales);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// The range of the code is the one written: caption, unit, bounds and
// decimals; each bound accepted and one step past it refused, the refusal
// naming the field and the written range; a decimal field keeps a point in
// the study whichever separator is typed.
inline void VerifiePlageAttendue(const TPlageAttendue &a, const TPlageSaisie &p)
{
    SCOPED_TRACE(a.nom);
    const TPlageSaisie ecrite = a.Plage();
    EXPECT_EQ(p.Champ, ecrite.Champ);
    EXPECT_EQ(p.Unite, ecrite.Unite);
    EXPECT_EQ(p.Minimum, a.mini);
    EXPECT_EQ(p.Maximum, a.maxi);
    EXPECT_EQ(p.Decimales, a.decimales);
    const double pas = std::pow(10.0, -a.decimales);
    const struct {
        QString texte;
        bool accepte;
    } cas[] = {{TexteTape(a.mini, 0), true},
               {TexteTape(a.maxi, 0), true},
               {TexteTape(a.mini - pas, a.decimales), false},
               {TexteTape(a.maxi + pas, a.decimales), false}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        const TAvisSaisie avis = AvisSaisie(p, c.texte);
        EXPECT_EQ(avis.Etat == TEtatSaisie::Acceptee, c.accepte) << avis.Message.toStdString();
        if (!c.accepte) {
            EXPECT_TRUE(avis.Message.contains(QStringLiteral("« %1 »").arg(ecrite.Champ))) << avis.Message.toStdString();
            EXPECT_TRUE(avis.Message.contains(TextePlage(ecrite))) << avis.Message.toStdString();
        }
    }
    if (a.decimales > 0) {
        const double milieu = std::floor((a.mini + a.maxi) / 2) + 0.5;
        for (const QString &t : {TexteTape(milieu, 1), QString::number(milieu, 'f', 1)}) {
            const TAvisSaisie avis = AvisSaisie(p, t);
            EXPECT_EQ(avis.Etat, TEtatSaisie::Acceptee) << t.toStdString();
            EXPECT_EQ(avis.TexteEtude, QString::number(milieu, 'f', 1)) << t.toStdString();
        }
    }
}

// Whether the rule takes a text: digits, at most one separator ("," or ".")
// followed by no more decimals than the field has, no sign, no leading zero,
// a value within the bounds.
inline bool AccepteSelonLaRegle(const TPlageSaisie &p, const QString &texte)
{
    static const QRegularExpression forme(QStringLiteral("^(0|[1-9][0-9]*)([,.]([0-9]+))?$"));
    const QRegularExpressionMatch m = forme.match(texte);
    if (!m.hasMatch() || m.captured(3).size() > p.Decimales || (m.hasCaptured(2) && m.captured(3).isEmpty()))
        return false;
    const double v = QString(texte).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    return v >= p.Minimum - 1e-9 && v <= p.Maximum + 1e-9;
}

// The texts every number field on screen is tried with: a minus sign, a
// comma and a point, a decimal flow, too many digits, a value above a
// pressure's range, one above the field's own, a letter, its least value
// (last, so the screen ends on a value).
inline QStringList TextesEcran(const TPlageSaisie &p)
{
    return {QStringLiteral("-5"),
            QStringLiteral("2,5"),
            QStringLiteral("2.5"),
            QStringLiteral("4500,7"),
            QStringLiteral("99999999"),
            QStringLiteral("5000"),
            QString::number(std::llround(std::floor(p.Maximum)) + 1),
            QStringLiteral("12a"),
            QString::number(std::llround(std::ceil(p.Minimum)))};
}

// Whether the field shows the mark of a text that is no value: most of its
// face in the light red of a refusal.
inline bool ChampMarque(QWidget *champ)
{
    const QImage image = champ->grab().toImage();
    qint64 rouges = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            rouges += c.red() > 220 && c.red() - c.green() > 20 && std::abs(c.green() - c.blue()) < 16;
        }
    return rouges * 4 > static_cast<qint64>(image.width()) * image.height();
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

// Each text typed key by key into the field on screen (its window shown),
// then pasted whole, starting from the value `depart`: the field shows
// exactly what was typed. A text the rule takes stands unmarked and is what
// the screen takes (`pris`, when given). Any other stays, marked, with the
// note naming the field and its range, and is never taken, neither as
// typed, nor on Enter, nor when the field is left. (The wizard's first steps
// hand every text on and check it on "Suivant": no `pris` for them.)
inline void VerifieChampEcran(const TChampEcran &champ, const TPlageSaisie &p, const QString &depart,
                              const std::function<QString()> &pris)
{
    SCOPED_TRACE(champ.cible->objectName().toStdString());
    // The field on screen: the pages holding it brought to the front.
    for (QWidget *w = champ.cible; w->parentWidget(); w = w->parentWidget())
        if (auto *pages = qobject_cast<QStackedWidget *>(w->parentWidget()))
            pages->setCurrentWidget(w);
    QApplication::processEvents();
    ASSERT_TRUE(champ.cible->isVisible());
    QWidget *fenetre = champ.cible->window();
    const auto note = [fenetre] {
        return fenetre->findChild<QLabel *>(QStringLiteral("noteSaisie"), Qt::FindDirectChildrenOnly);
    };
    const auto repart = [&] {
        champ.definit(depart);
        QApplication::processEvents();
        QApplication::processEvents();
        champ.cible->setFocus();
        QTest::keyClick(champ.cible, Qt::Key_A, Qt::ControlModifier);
    };
    for (const QString &texte : TextesEcran(p)) {
        const bool accepte = AccepteSelonLaRegle(p, texte);
        for (const bool colle : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "« " << texte.toStdString() << " » " << (colle ? "pasted" : "typed"));
            repart();
            const QString initial = pris ? pris() : QString();
            if (colle) {
                QGuiApplication::clipboard()->setText(texte);
                QTest::keyClick(champ.cible, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClick(champ.cible, Qt::Key_Backspace);
                QTest::keyClicks(champ.cible, texte);
            }
            QApplication::processEvents();
            EXPECT_EQ(champ.texte(), texte);
            if (accepte) {
                EXPECT_FALSE(ChampMarque(champ.cible));
                if (pris) {
                    EXPECT_EQ(pris(), texte);
                }
                continue;
            }
            const QString avant = pris ? pris() : QString();
            // Enter and leaving the field refuse it alike.
            for (const char *geste : {"typed", "Enter", "left"}) {
                SCOPED_TRACE(geste);
                if (geste == std::string("Enter"))
                    QTest::keyClick(champ.cible, Qt::Key_Return);
                else if (geste == std::string("left"))
                    champ.cible->clearFocus();
                QApplication::processEvents();
                EXPECT_EQ(champ.texte(), texte);
                EXPECT_TRUE(ChampMarque(champ.cible));
                ASSERT_NE(note(), nullptr);
                EXPECT_TRUE(note()->isVisible());
                EXPECT_TRUE(note()->text().contains(QStringLiteral("« %1 »").arg(p.Champ))) << note()->text().toStdString();
                EXPECT_TRUE(note()->text().contains(TextePlage(p))) << note()->text().toStdString();
                if (pris) {
                    // What was in use, or a value typed on the way.
                    EXPECT_NE(pris(), texte);
                    EXPECT_TRUE(pris() == initial || AvisSaisie(p, pris()).Etat == TEtatSaisie::Acceptee)
                        << pris().toStdString();
                    EXPECT_EQ(pris(), avant);
                }
            }
        }
    }
    // A refused text replaced by the program's value: the value stands
    // unmarked, the note about the refused text gone.
    champ.cible->setFocus();
    QTest::keyClick(champ.cible, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(champ.cible, QStringLiteral("-5"));
    QApplication::processEvents();
    ASSERT_TRUE(ChampMarque(champ.cible));
    champ.definit(depart);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(ChampMarque(champ.cible));
    if (note()) {
        EXPECT_FALSE(note()->isVisible());
    }
}

// A seeded sequence of design choices on a sample (see ActeurChoix.h), the
// keyboard checked after each action (where the action's input left it:
// the field typed in, the box or button clicked, the dialog's button), the
// page checked after each change against its row selected again; the
// conduit it ended on visited as the last action left it (every row clicked
// without choosing, the page's snapshot taken at each, InstantanePage.h);
// then every conduit opened again and visited the same way, and the study
// saved as A. A new program (this test binary run again as a child process,
// which shares nothing with the session) opens A, visits the same conduits
// and rows, takes its own snapshots and saves B. A must equal B byte for byte
// and each snapshot its fresh one: what the page shows and the study stores
// come from the design as it stands, never from what the session did before.
//
// On failure the seed is printed with the first action after which the two
// differ (found by replaying prefixes of the session, each in a new program)
// and the first difference; TMX_GRAINE replays a seed. The six cases (three
// seeds per sample) run as tests of their own (ctest SessionChoixAleatoire_*,
// with TMX_SESSION_ALEATOIRE set); a plain run of the App tests skips them.
#include <gtest/gtest.h>

#include "ActeurChoix.h"
#include "Clavier.h"
#include "DebitsReelsFrais.h"
#include "DifferencesEtude.h"
#include "InstantanePage.h"
#include "LigneChoisieDeNouveau.h"
#include "SessionColonne.h"

#include "ColumnDesign/Engine/ControleurPageColonne.h"
#include "Platform/Ui/Grille.h"
#include "PressureDrop/Engine/AccesEtages.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Forms/Principale.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

constexpr int kActions = 100;

QString NomConduit(const TColonne &c)
{
    return (c.TypeColonne ? QStringLiteral("supply ") : QStringLiteral("extraction ")) + c.NomColonne;
}

// The conduit the page shows, every row of its grid clicked from the top
// (the fan row's options page looked at too): the page's snapshots, each
// line headed by its conduit and row. pagesDeDepart: the fan row put back
// on the fan page and sub-page a page opened afresh shows it on, since the
// user may have turned to others during the session (looking, not choosing).
QStringList VisiteConduit(TSessionColonne &s, bool pagesDeDepart)
{
    QStringList lignes;
    const TColonne *c = ColonneEnCours();
    if (!c || s.principale->FPage != TfrmPrincipale::kPageConduit)
        return lignes;
    const auto instantane = [&](const QString &ou) {
        QApplication::processEvents();
        for (const QString &l : InstantanePage(*s.page))
            lignes << ou + QStringLiteral(" | ") + l;
    };
    // The fan page's selection and options pages (nullptr: no fan page).
    const auto sousPages = [&]() -> QTabWidget * {
        QWidget *page = s.page->Pager()->currentWidget();
        if (page && page->isVisible())
            for (QTabWidget *t : page->findChildren<QTabWidget *>())
                if (t->count() == 2 && t->tabText(1) == QLatin1String("Options") && t->isVisible())
                    return t;
        return nullptr;
    };
    for (int r = 0; r < s.page->GrilleEtages()->rowCount(); ++r) {
        ClicCellule(*s.page->GrilleEtages(), r, 0);
        if (r == 0 && pagesDeDepart) {
            const PageVentilateur depart = PageDuVentilateur(*c);
            const QLatin1String legende(depart == PageVentilateur::Caisson ? "Caisson" : "Tourelle");
            QTabWidget *pager = s.page->Pager();
            if (depart != PageVentilateur::Autre && pager->tabText(pager->currentIndex()) != legende)
                for (int i = 0; i < pager->count(); ++i)
                    if (pager->tabText(i) == legende && pager->isTabVisible(i))
                        ClicOnglet(*pager, i);
        }
        QTabWidget *t = r == 0 ? sousPages() : nullptr;
        if (t && pagesDeDepart && t->currentIndex() != 0)
            ClicOnglet(*t, 0);
        const QString ou = QStringLiteral("%1 row %2").arg(NomConduit(*c)).arg(r);
        instantane(ou);
        if (t) {
            ClicOnglet(*t, 1);
            if (t->currentIndex() == 1)
                instantane(ou + QStringLiteral(" options"));
            ClicOnglet(*t, 0);
        }
    }
    return lignes;
}

// Every conduit opened from the project page in study order and visited.
QStringList VisiteEtude(TSessionColonne &s)
{
    QStringList lignes;
    for (TColonne *c : TSessionColonne::conduits()) {
        s.entre(*c);
        if (s.principale->FPage != TfrmPrincipale::kPageConduit) {
            lignes << NomConduit(*c) + QStringLiteral(": not opened");
            continue;
        }
        lignes << VisiteConduit(s, false);
        s.quitte();
    }
    return lignes;
}

struct TEssai {
    QByteArray etude;          // as saved
    QStringList instantanes;   // the visit's
    QStringList vif;           // a session's: the conduit it ended on, visited before it is left
    QStringList trace;         // the actions, for a session
    QString suit;              // the first action after which the page showed other than its row selected again
    QString clavier;           // the first action after which the keyboard was not where it left it
    QString debits;            // the first action after which the floors' real flows were not the conduit's
    QString erreur;            // a program that could not do it
};

// `nombre` actions of the seed on the sample, then the visit.
TEssai JoueSession(const QString &exemple, uint32_t graine, int nombre)
{
    TEssai e;
    TSessionColonne s;
    if (!s.ouvreEtude(exemple)) {
        e.erreur = QStringLiteral("the sample %1 does not open").arg(exemple);
        return e;
    }
    TActeurChoix acteur(s, graine);
    s.principale->activateWindow();
    (void)QTest::qWaitForWindowActive(s.principale.get());
    s.entre(*BatimentEnCours->GetItem(0));
    for (int i = 0; i < nombre; ++i) {
        const QByteArray avant = s.etude();
        e.trace << QStringLiteral("%1: %2").arg(i).arg(acteur.agit());
        // The keyboard where the action left it.
        if (s.principale->FPage == TfrmPrincipale::kPageConduit && e.clavier.isEmpty()) {
            Clavier::FenetreActive(*s.principale);
            const std::string ecart =
                Clavier::Ecart(acteur.Clavier(), s.page->findChild<QWidget *>(QStringLiteral("pn_dimensions")));
            if (!ecart.empty())
                e.clavier = e.trace.last() + QLatin1Char('\n') + QString::fromStdString(ecart);
        }
        if (s.principale->FPage != TfrmPrincipale::kPageConduit)
            continue;
        // Right after an action that changed the design, the page shows what
        // it shows once its row is selected again. (A flow typed for a search
        // lists the sizes for that flow until the row is selected again: a
        // look, not a change.)
        if (s.etude() != avant) {
            const QString ecart = EcartAvecLigneChoisieDeNouveau(*s.page);
            if (!ecart.isEmpty() && e.suit.isEmpty())
                e.suit = e.trace.last() + QLatin1Char('\n') + ecart;
        }
        // After any action, the floors hold the real flows of the conduit
        // and its fan as they now stand (none without a fan).
        const QString debits = EcartDebitsReelsFrais(*s.page);
        if (!debits.isEmpty() && e.debits.isEmpty())
            e.debits = e.trace.last() + QLatin1Char('\n') + debits;
    }
    e.vif = VisiteConduit(s, true);
    s.quitte();
    e.instantanes = VisiteEtude(s);
    e.etude = s.etude();
    return e;
}

// The study of that file opened, visited, saved.
TEssai RelitEtude(const QString &fichier)
{
    TEssai e;
    TSessionColonne s;
    if (!s.ouvreEtude(fichier)) {
        e.erreur = QStringLiteral("%1 does not open: %2").arg(fichier, s.messages.join(QLatin1Char('|')));
        return e;
    }
    e.instantanes = VisiteEtude(s);
    e.etude = s.etude();
    return e;
}

bool Ecrit(const QString &chemin, const QByteArray &octets)
{
    QSaveFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() && f.commit();
}

bool EcritListes(const QString &chemin, const TEssai &e)
{
    QByteArray octets;
    QDataStream flux(&octets, QIODevice::WriteOnly);
    flux << e.instantanes << e.vif << e.trace;
    return Ecrit(chemin, octets);
}

// The work of the child program, named by its arguments: "--tmx-etude=A"
// opens and visits A; "--tmx-exemple=X --tmx-graine=G --tmx-actions=N" plays
// the session's first N actions. Either writes its study to --tmx-sortie and
// its snapshots and trace to --tmx-instantanes.
QString Argument(const QString &nom)
{
    const QString prefixe = QStringLiteral("--tmx-") + nom + QLatin1Char('=');
    for (const QString &a : QCoreApplication::arguments())
        if (a.startsWith(prefixe))
            return a.mid(prefixe.size());
    return QString();
}

// This binary run as a new program; empty when it did its work.
TEssai ProgrammeNeuf(const QStringList &travail, const QString &dossier)
{
    TEssai e;
    const QString etude = QDir(dossier).filePath(QStringLiteral("etude.etx"));
    const QString listes = QDir(dossier).filePath(QStringLiteral("instantanes.dat"));
    QFile::remove(etude);
    QFile::remove(listes);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{QStringLiteral("--gtest_filter=ProgrammeNeuf.*")};
    arguments << travail << QStringLiteral("--tmx-sortie=") + etude << QStringLiteral("--tmx-instantanes=") + listes;
    p.start(QCoreApplication::applicationFilePath(), arguments);
    if (!p.waitForFinished(10 * 60 * 1000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        e.erreur = QStringLiteral("the new program failed: ") + QString::fromLocal8Bit(p.readAll().right(3000));
        return e;
    }
    QFile f(etude), l(listes);
    if (!f.open(QIODevice::ReadOnly) || !l.open(QIODevice::ReadOnly)) {
        e.erreur = QStringLiteral("the new program wrote nothing: ") + QString::fromLocal8Bit(p.readAll().right(3000));
        return e;
    }
    e.etude = f.readAll();
    QDataStream flux(&l);
    flux >> e.instantanes >> e.vif >> e.trace;
    return e;
}

// What parts the session from the new program on its saved study: empty
// when both save and show the same.
QString Ecart(const TEssai &session, const TEssai &neuf)
{
    if (!neuf.erreur.isEmpty())
        return neuf.erreur;
    if (session.etude != neuf.etude)
        return QStringLiteral("the study saved again differs:\n") + DifferencesEtudes(neuf.etude, session.etude, 12);
    if (const QString vu = PremiereDifference(session.instantanes, neuf.instantanes); !vu.isEmpty())
        return QStringLiteral("the page differs:\n") + vu;
    // The conduit the session ended on, as its last action left it.
    if (session.vif.isEmpty())
        return QString();
    const QString conduit = session.vif.first().left(session.vif.first().indexOf(QStringLiteral(" row ")) + 5);
    const QString vu = PremiereDifference(session.vif, neuf.instantanes.filter(QRegularExpression(
                                                           QLatin1Char('^') + QRegularExpression::escape(conduit))));
    return vu.isEmpty() ? QString() : QStringLiteral("the page the session ended on differs:\n") + vu;
}

struct TCas {
    const char *exemple;
    uint32_t graine;
};

class SessionChoixAleatoire : public ::testing::TestWithParam<TCas> {
protected:
    QTemporaryDir dossier;

    // The session's first n actions played by a new program, then its study
    // opened by another: what parts them.
    QString ecartApres(const QString &exemple, uint32_t graine, int n, const QStringList &trace)
    {
        const TEssai session = ProgrammeNeuf({QStringLiteral("--tmx-exemple=") + exemple,
                                              QStringLiteral("--tmx-graine=%1").arg(graine),
                                              QStringLiteral("--tmx-actions=%1").arg(n)},
                                             dossier.filePath(QStringLiteral("session")));
        if (!session.erreur.isEmpty())
            return session.erreur;
        if (session.trace != trace.mid(0, n))
            return QStringLiteral("the replayed session did other actions (not deterministic)");
        const QString a = dossier.filePath(QStringLiteral("A.etx"));
        Ecrit(a, session.etude);
        return Ecart(session, ProgrammeNeuf({QStringLiteral("--tmx-etude=") + a}, dossier.filePath(QStringLiteral("neuf"))));
    }
};

} // namespace

TEST_P(SessionChoixAleatoire, EtudeRelueParUnProgrammeNeufALIdentique)
{
    if (qEnvironmentVariableIsEmpty("TMX_SESSION_ALEATOIRE") && qEnvironmentVariableIsEmpty("TMX_GRAINE"))
        GTEST_SKIP() << "run by the ctest entries SessionChoixAleatoire_* (TMX_SESSION_ALEATOIRE)";
    const QString exemple = QLatin1String(GetParam().exemple);
    const uint32_t graine =
        qEnvironmentVariableIsEmpty("TMX_GRAINE") ? GetParam().graine : qEnvironmentVariable("TMX_GRAINE").toUInt();
    SCOPED_TRACE(::testing::Message() << "seed " << graine << " (TMX_GRAINE=" << graine << " replays it), "
                                      << exemple.toStdString());
    ASSERT_TRUE(dossier.isValid());
    for (const char *sous : {"session", "neuf"})
        QDir(dossier.path()).mkpath(QLatin1String(sous));

    const TEssai session = JoueSession(exemple, graine, kActions);
    ASSERT_TRUE(session.erreur.isEmpty()) << session.erreur.toStdString();
    EXPECT_EQ(session.suit, QString()) << "the page differed from its row selected again";
    EXPECT_EQ(session.clavier, QString()) << "the keyboard was not where the action left it";
    EXPECT_EQ(session.debits, QString()) << "the floors' real flows were not those of the conduit as it stood";
    const QString a = dossier.filePath(QStringLiteral("A.etx"));
    ASSERT_TRUE(Ecrit(a, session.etude));
    const TEssai neuf = ProgrammeNeuf({QStringLiteral("--tmx-etude=") + a}, dossier.filePath(QStringLiteral("neuf")));
    const QString ecart = Ecart(session, neuf);
    if (ecart.isEmpty())
        return;
    // Both studies beside the test run, for the reader.
    const QString nom = QStringLiteral("choix_%1_%2").arg(QFileInfo(exemple).baseName()).arg(graine);
    Ecrit(QDir::current().filePath(nom + QStringLiteral("_A.etx")), session.etude);
    Ecrit(QDir::current().filePath(nom + QStringLiteral("_B.etx")), neuf.etude);

    // The first action after which they part: the shortest failing prefix
    // (the session is the same for a seed), each prefix in new programs.
    int bon = 0, mauvais = kActions;
    QString premierEcart = ecart;
    while (mauvais - bon > 1) {
        const int milieu = (bon + mauvais) / 2;
        const QString e = ecartApres(exemple, graine, milieu, session.trace);
        if (e.isEmpty())
            bon = milieu;
        else {
            mauvais = milieu;
            premierEcart = e;
        }
    }
    if (mauvais == 1) {
        const QString e = ecartApres(exemple, graine, 0, session.trace);
        if (!e.isEmpty()) {
            mauvais = 0;
            premierEcart = e;
        }
    }
    const int debut = std::max(0, mauvais - 8);
    const QString avant = session.trace.mid(debut, std::max(0, mauvais - 1 - debut)).join(QLatin1Char('\n'));
    ADD_FAILURE() << (mauvais == 0 ? std::string("they differ before any action")
                                   : "they differ after action " + session.trace.value(mauvais - 1).toStdString())
                  << "\nthe actions before it:\n" << avant.toStdString() << "\nfirst difference: " << premierEcart.toStdString()
                  << "\nafter the whole session: " << ecart.toStdString() << "\nstudies saved as " << nom.toStdString()
                  << "_A.etx and _B.etx";
}

INSTANTIATE_TEST_SUITE_P(Graines, SessionChoixAleatoire,
                         ::testing::Values(TCas{"Residence_Les_Tilleuls.etx", 20240601u}, TCas{"Residence_Les_Tilleuls.etx", 7u},
                                           TCas{"Residence_Les_Tilleuls.etx", 918273u},
                                           TCas{"Centre_Affaires_Le_Belvedere.etx", 20240601u},
                                           TCas{"Centre_Affaires_Le_Belvedere.etx", 7u},
                                           TCas{"Centre_Affaires_Le_Belvedere.etx", 918273u}));

// The child program of the test above; skipped when run without its arguments.
TEST(ProgrammeNeuf, RelitOuJoueUneSession)
{
    const QString sortie = Argument(QStringLiteral("sortie"));
    const QString instantanes = Argument(QStringLiteral("instantanes"));
    if (sortie.isEmpty() || instantanes.isEmpty())
        GTEST_SKIP() << "the new program of SessionChoixAleatoire, run by it";
    const QString etude = Argument(QStringLiteral("etude"));
    const TEssai e = !etude.isEmpty() ? RelitEtude(etude)
                                      : JoueSession(Argument(QStringLiteral("exemple")),
                                                    Argument(QStringLiteral("graine")).toUInt(),
                                                    Argument(QStringLiteral("actions")).toInt());
    ASSERT_TRUE(e.erreur.isEmpty()) << e.erreur.toStdString();
    ASSERT_TRUE(Ecrit(sortie, e.etude));
    ASSERT_TRUE(EcritListes(instantanes, e));
}


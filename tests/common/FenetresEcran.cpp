/*
 * Implements the screen checks: a child run of this test program on an offscreen screen described
 * by a JSON file, a settling loop for layouts, and checks that a window's frame and commands lie
 * within the screen's available geometry, descending from a widget to the viewport of the scroll
 * area that holds it. The parent and the child share only the TMX_ECRAN variable, which the parent
 * sets and the child reads back. Checks assume a laid-out window: SurModale calls AttendMiseEnPage
 * before its callback, and callers should do the same before VerifieDansEcran.
 */
#include "common/FenetresEcran.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace FenetresEcran {

namespace {

// Set by LanceSurEcran in the child's environment and read back by EcranDemande; it is non-empty
// only in a child run.
const char kVariable[] = "TMX_ECRAN";

// Formats a rectangle for failure messages, e.g. "100x30 at 5,7".
std::string Taille(const QRect &r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + ","
        + std::to_string(r.y());
}

std::string Nom(const QWidget &w)
{
    QString nom = w.objectName();
    // A button's or label's text is added so that two widgets with the same object name can be
    // told apart in a message.
    if (const auto *b = qobject_cast<const QAbstractButton *>(&w); b && !b->text().isEmpty())
        nom += QStringLiteral(" « %1 »").arg(b->text());
    else if (const auto *l = qobject_cast<const QLabel *>(&w); l && !l->text().isEmpty())
        nom += QStringLiteral(" « %1 »").arg(l->text());
    // Falls back to the class name so the message still names a widget that has no name and no
    // text.
    if (nom.isEmpty())
        nom = QString::fromLatin1(w.metaObject()->className());
    return nom.toStdString();
}

// The part of `w` left by the widgets that hold it, up to `jusqua` (which
// clips nothing) or the window, in `w`'s coordinates.
QRect PartieNonCoupee(const QWidget &w, const QWidget *jusqua)
{
    QRect vu = w.rect();
    // The sum of positions from `w` up to the current `p`, so a holder's rect moved by its
    // negation is expressed in `w`'s coordinates.
    QPoint decalage;   // from w to the holder at hand
    for (const QWidget *p = &w; p != jusqua && !p->isWindow(); p = p->parentWidget()) {
        decalage += p->pos();
        const QWidget *parent = p->parentWidget();
        // Stops before intersecting with `jusqua` or with a window: a window's own bounds are
        // judged through its frame instead.
        if (!parent || parent == jusqua)
            break;
        // E.g. `w` 60 wide at x 10 inside a parent 50 wide: the parent becomes (-10,0,50,h), and
        // the intersection leaves 40 of 60 shown.
        vu &= parent->rect().translated(-decalage);
    }
    return vu;
}

// The scroll area whose viewport holds `w`, if any.
const QAbstractScrollArea *AireDefilante(const QWidget &w)
{
    // Matches `p` only when it is the viewport of its parent scroll area, so a button deep in the
    // content is tied to the area that scrolls it.
    for (const QWidget *p = w.parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (const auto *aire = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
            aire && aire->viewport() == p)
            return aire;
    return nullptr;
}

// Judges `w` in its place, its window's inside `decalage` away from where
// Qt shows it: within the work area and cut by nothing that holds it;
// within a scroll area's content, the area's viewport is judged.
void VerifieAtteignable(const QWidget &w, const QRect &zone, const QPoint &decalage, const std::string &quoi)
{
    if (const QAbstractScrollArea *aire = AireDefilante(w)) {
        const QWidget *vue = aire->viewport();
        const auto *defilante = qobject_cast<const QScrollArea *>(aire);
        // An area with no content widget, such as an item view, uses its viewport as content, and
        // the check on the content's bounds is then skipped.
        const QWidget *contenu = defilante && defilante->widget() ? defilante->widget() : vue;
        const QRect dansContenu(w.mapTo(contenu, QPoint(0, 0)), w.size());
        // Clipping is judged only up to the content, since scrolling reveals whatever the viewport
        // hides.
        const QRect vu = PartieNonCoupee(w, contenu);
        EXPECT_TRUE(vu == w.rect()) << quoi << ": " << Nom(w) << " is cut within its scroll area " << Nom(*aire)
                                    << ", " << Taille(vu) << " shown of " << Taille(w.rect());
        EXPECT_TRUE(contenu == vue || contenu->rect().contains(dansContenu))
            << quoi << ": " << Nom(w) << " lies beyond the content of " << Nom(*aire);
        EXPECT_TRUE(w.width() <= vue->width() && w.height() <= vue->height())
            << quoi << ": " << Nom(w) << " (" << w.width() << "x" << w.height() << ") does not fit the view of "
            << Nom(*aire) << " (" << vue->width() << "x" << vue->height() << ")";
        // The viewport is judged in its own place, which also handles a scroll area nested inside
        // another.
        VerifieAtteignable(*vue, zone, decalage, quoi);
        return;
    }
    // `decalage` moves Qt's global position to where the inside lies under the decorations being
    // assumed.
    const QRect global(w.mapToGlobal(QPoint(0, 0)) + decalage, w.size());
    EXPECT_TRUE(zone.contains(global)) << quoi << ": " << Nom(w) << " " << Taille(global) << " beyond the work area "
                                       << Taille(zone);
    const QRect vu = PartieNonCoupee(w, nullptr);
    EXPECT_TRUE(vu == w.rect()) << quoi << ": " << Nom(w) << " is cut, " << Taille(vu) << " shown of "
                                << Taille(w.rect());
}

// Judges the shown top-level `fenetre` whose frame takes `cadre` on the
// screen and whose inside lies `decalage` away from where Qt shows it.
void VerifieFenetre(const QWidget &fenetre, const QRect &cadre, const QPoint &decalage, const std::string &quoi)
{
    // A failed ASSERT here returns from this function only; the caller goes on.
    ASSERT_TRUE(fenetre.isWindow()) << quoi;
    ASSERT_TRUE(fenetre.isVisible()) << quoi;
    const QScreen *ecran = fenetre.screen();
    ASSERT_NE(ecran, nullptr) << quoi;
    const QRect zone = ecran->availableGeometry();
    EXPECT_TRUE(zone.contains(cadre)) << quoi << ": the frame " << Taille(cadre) << " beyond the work area "
                                      << Taille(zone);
    // `w->window() == &fenetre` excludes widgets of child windows; the clickable label class is
    // matched by name through the meta-object.
    for (const QWidget *w : fenetre.findChildren<QWidget *>())
        if (w->window() == &fenetre && w->isVisible()
            && (qobject_cast<const QAbstractButton *>(w) || w->inherits("Platform::LabelCliquable")))
            VerifieAtteignable(*w, zone, decalage, quoi);
}

struct TGeometrie {
    // A QPointer turns null when its widget is deleted, so a deleted child makes two snapshots
    // differ.
    QPointer<QWidget> w;
    QRect g;
    bool visible;
    bool operator==(const TGeometrie &o) const { return w == o.w && g == o.g && visible == o.visible; }
};

std::vector<TGeometrie> Geometries(QWidget &fenetre)
{
    // The window comes first, then every descendant widget, whatever its window.
    std::vector<TGeometrie> g{{&fenetre, fenetre.geometry(), fenetre.isVisible()}};
    for (QWidget *w : fenetre.findChildren<QWidget *>())
        g.push_back({w, w->geometry(), w->isVisible()});
    return g;
}

} // namespace

QString EcranDemande() { return qEnvironmentVariable(kVariable); }

void LanceSurEcran(const QSize &ecran, const QString &filtre, bool cadres)
{
    // E.g. "1008x729": used as the trace, and passed to the child as TMX_ECRAN.
    const QString taille = QStringLiteral("%1x%2").arg(ecran.width()).arg(ecran.height());
    SCOPED_TRACE(taille.toStdString() + " " + filtre.toStdString());
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString configuration = dossier.filePath(QStringLiteral("ecran.json"));
    QFile json(configuration);
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    // QString::arg fills the lowest-numbered placeholder first, so width, height and the frame
    // flag land in %1, %2 and %3 wherever they appear in the text.
    json.write(QStringLiteral("{\"windowFrameMargins\": %3, \"screens\": [{\"name\": \"ecran\", \"x\": 0, "
                              "\"y\": 0, \"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                              "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(ecran.width())
                   .arg(ecran.height())
                   .arg(cadres ? QStringLiteral("true") : QStringLiteral("false"))
                   .toUtf8());
    json.close();
    QProcess programme;
    programme.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // The offscreen platform reads the screen size and the frame setting from the file written
    // above.
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + configuration);
    environnement.insert(QString::fromLatin1(kVariable), taille);
    programme.setProcessEnvironment(environnement);
    // The child is this same executable, limited to the tests `filtre` selects.
    programme.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filtre});
    // The bound only ends a child that hangs; a slow one is waited for.
    ASSERT_TRUE(programme.waitForFinished(-1));
    const QString sortie = QString::fromLocal8Bit(programme.readAll());
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit) << sortie.toStdString();
    EXPECT_EQ(programme.exitCode(), 0) << sortie.toStdString();
    // A filter that matches no test still exits with 0, so at least one passed test is required.
    const QRegularExpressionMatch passes = QRegularExpression(QStringLiteral("\\[  PASSED  \\] (\\d+) test")).match(sortie);
    EXPECT_TRUE(passes.hasMatch() && passes.captured(1).toInt() > 0) << sortie.toStdString();
    // A test skips when it finds no requested screen, so a skip in the child means it did not run
    // as intended.
    EXPECT_FALSE(sortie.contains(QStringLiteral("[  SKIPPED ]"))) << sortie.toStdString();
}

void AttendMiseEnPage(QWidget &fenetre)
{
    // Three rounds in a row without a change: a posted layout request that
    // moves nothing by itself has had the rounds its followers need.
    std::vector<TGeometrie> avant = Geometries(fenetre);
    // Any change resets the count of quiet rounds; the 200-round bound ends a layout that never
    // settles without recording a failure.
    for (int stables = 0, tours = 0; stables < 3 && tours < 200; ++tours) {
        // Delivers the posted layout requests before the other pending events are processed.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        std::vector<TGeometrie> apres = Geometries(fenetre);
        stables = apres == avant ? stables + 1 : 0;
        avant = std::move(apres);
    }
}

void VerifieDansEcran(const QWidget &fenetre, const std::string &quoi)
{
    // With TMX_CAPTURES naming a folder, the whole screen is saved there
    // under the name of the check: run under a window manager (xvfb-run with
    // openbox, TMX_ECRAN set) to look at each window with its frame.
    if (const QString dossier = qEnvironmentVariable("TMX_CAPTURES"); !dossier.isEmpty() && fenetre.screen()) {
        QString nom = QString::fromStdString(quoi);
        // Runs of characters other than letters, digits, underscores and hyphens become one
        // underscore, e.g. "Options 1008x729" becomes "Options_1008x729".
        nom.replace(QRegularExpression(QStringLiteral("[^\\w-]+"), QRegularExpression::UseUnicodePropertiesOption),
                    QStringLiteral("_"));
        fenetre.screen()->grabWindow(0).save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
    }
    // With a zero offset, Qt's own frame and positions are judged as they stand.
    VerifieFenetre(fenetre, fenetre.frameGeometry(), QPoint(), quoi);
}

QRect CadreSousDecorations(const QWidget &fenetre, const QMargins &decorations)
{
    // E.g. an inside of 400x300 under kDecorationsUsuelles gives a 416x340 frame at the position
    // the window was given.
    return QRect(fenetre.frameGeometry().topLeft(), fenetre.size().grownBy(decorations));
}

void VerifieSousDecorations(const QWidget &fenetre, const QMargins &decorations, const std::string &quoi)
{
    const QRect cadre = CadreSousDecorations(fenetre, decorations);
    // The inside lies at the frame corner plus the left and top margins; subtracting Qt's own
    // inside position gives the offset that VerifieAtteignable adds.
    VerifieFenetre(fenetre, cadre, cadre.topLeft() + QPoint(decorations.left(), decorations.top()) - fenetre.geometry().topLeft(),
                   quoi);
}

void VerifieCentreeSur(const QWidget &fenetre, const QWidget &sur, const std::string &quoi)
{
    ASSERT_NE(fenetre.screen(), nullptr) << quoi;
    const QRect zone = fenetre.screen()->availableGeometry();
    QRect attendu = fenetre.frameGeometry();
    attendu.moveCenter(sur.frameGeometry().center());
    // Clamps the left edge: in a work area from 0 to 1007, a 400-wide frame can start at 608 at
    // most, and at 0 at least.
    attendu.moveLeft(std::max(zone.left(), std::min(attendu.left(), zone.right() + 1 - attendu.width())));
    attendu.moveTop(std::max(zone.top(), std::min(attendu.top(), zone.bottom() + 1 - attendu.height())));
    const QPoint ecart = fenetre.frameGeometry().topLeft() - attendu.topLeft();
    // One pixel of slack absorbs the rounding of half an odd size difference.
    EXPECT_TRUE(std::abs(ecart.x()) <= 1 && std::abs(ecart.y()) <= 1)
        << quoi << ": the frame " << Taille(fenetre.frameGeometry()) << ", centred on "
        << Taille(sur.frameGeometry()) << " it would be at " << attendu.x() << "," << attendu.y();
}

bool LignesToutesVues(const QTableView &table)
{
    // -1 when there is no model or no row, so only the absent scroll range is then required.
    const int derniere = table.model() ? table.model()->rowCount() - 1 : -1;
    return table.verticalScrollBar()->maximum() == 0
        && (derniere < 0 || table.rowViewportPosition(derniere) + table.rowHeight(derniere) <= table.viewport()->height());
}

bool SurModale(const std::function<void()> &ouvre, const std::function<void(QWidget &)> &pendant)
{
    // A modal window already open before `ouvre` is ignored; the QPointer turns null if that
    // window is destroyed.
    const QPointer<QWidget> dejaLa = QApplication::activeModalWidget();
    bool vu = false;
    QTimer attente;
    // The timer fires from within the event loop that the modal window runs while `ouvre` waits.
    attente.setInterval(10);
    QObject::connect(&attente, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w == dejaLa || !w->isVisible())
            return;
        // Stopped before `pendant` runs so it cannot fire again from any event loop that `pendant`
        // enters.
        attente.stop();
        vu = true;
        AttendMiseEnPage(*w);
        // Guards against `pendant` deleting the window.
        const QPointer<QWidget> fenetre = w;
        pendant(*w);
        if (!fenetre || !fenetre->isVisible())
            return;   // closed by `pendant`
        // Rejecting a dialog ends its event loop, so `ouvre` returns.
        if (auto *d = qobject_cast<QDialog *>(fenetre.data()))
            d->reject();
        else
            fenetre->close();
    });
    attente.start();
    ouvre();
    // `ouvre` has returned here, and `vu` stays false when no new modal window was ever seen.
    attente.stop();
    return vu;
}

} // namespace FenetresEcran

#include "LigneChoisieDeNouveau.h"

#include "ActeurChoix.h"
#include "InstantanePage.h"

#include "ColumnDesign/Engine/ContexteColonne.h"
#include "ColumnDesign/Engine/ImpressionsColonne.h"
#include "ColumnDesign/Forms/ModeCol.h"
#include "Platform/Ui/Grille.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>

namespace {

// The list and options pages of the fan page shown (nullptr: none shown).
QTabWidget *SousPagesVentilateur(TFrm_mode_col &page)
{
    QWidget *courante = page.Pager()->currentWidget();
    if (!courante || !courante->isVisible())
        return nullptr;
    for (QTabWidget *t : courante->findChildren<QTabWidget *>())
        if (t->count() == 2 && t->tabText(1) == QLatin1String("Options") && t->isVisible())
            return t;
    return nullptr;
}

} // namespace

QStringList InstantaneAvecImages(const QWidget &page)
{
    QApplication::processEvents();
    QStringList l = InstantanePage(page);
    const auto empreinte = [](const QImage &image) {
        return QString::number(qHashBits(image.constBits(), static_cast<size_t>(image.sizeInBytes())));
    };
    // A picture shown is drawn for its place (never one drawn for an earlier
    // size of it), and the fan curve it shows is drawn from the design as it
    // stands: the page's curve made again at one size, so that two layouts a
    // few pixels apart compare their curves, not their sizes.
    QStringList images;
    bool courbeMontree = false;
    for (const QLabel *label : page.findChildren<QLabel *>()) {
        if (!label->isVisible() || label->pixmap().isNull())
            continue;
        courbeMontree = courbeMontree || label->objectName().startsWith(QLatin1String("imgDebitPression"));
        const QSize taille = label->pixmap().size();
        images << label->objectName() + QStringLiteral(": picture drawn for its place: ")
                      + (taille == label->size().expandedTo(QSize(200, 150)) || label->hasScaledContents()
                             ? QStringLiteral("yes")
                             : QStringLiteral("no, %1x%2 in %3x%4")
                                   .arg(taille.width())
                                   .arg(taille.height())
                                   .arg(label->width())
                                   .arg(label->height()));
    }
    images.sort();
    if (courbeMontree) {
        const QImage courbe = GrapheVentilateurEnCours(ContexteColonneEnCours(), 3, 480, 320);
        images << QStringLiteral("fan curve: ") + (courbe.isNull() ? QStringLiteral("none") : empreinte(courbe));
    }
    return l + images;
}

QString EcartAvecLigneChoisieDeNouveau(TFrm_mode_col &page)
{
    const QStringList apres = InstantaneAvecImages(page);
    Platform::Grille &grille = *page.GrilleEtages();
    const int ligne = page.NumEtageSelectionne();
    if (ligne < 0 || ligne >= grille.rowCount() || grille.rowCount() < 2)
        return QString();
    const int onglet = page.Pager()->currentIndex();
    QTabWidget *sousPages = SousPagesVentilateur(page);
    const int sousPage = sousPages ? sousPages->currentIndex() : -1;
    ClicCellule(grille, ligne == 0 ? 1 : 0, 0);
    ClicCellule(grille, ligne, 0);
    QApplication::processEvents();
    if (page.Pager()->currentIndex() != onglet && onglet >= 0 && page.Pager()->isTabVisible(onglet))
        ClicOnglet(*page.Pager(), onglet);
    if (QTabWidget *t = SousPagesVentilateur(page); t && t == sousPages && t->currentIndex() != sousPage)
        ClicOnglet(*t, sousPage);
    return PremiereDifference(apres, InstantaneAvecImages(page));
}

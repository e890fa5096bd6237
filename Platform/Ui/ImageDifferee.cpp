#include "Platform/Ui/ImageDifferee.h"

#include "Platform/Ui/Prechargement.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QVariant>

#include <functional>

namespace Platform {

namespace {

// Runs its action once, at the first showing of the widget it watches, then
// goes away.
class TAuPremierAffichage : public QObject {
public:
    TAuPremierAffichage(QWidget *cible, const QString &nom, std::function<void()> action)
        : QObject(cible), m_action(std::move(action))
    {
        setObjectName(nom);
        cible->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Show) {
            objet->removeEventFilter(this);
            const auto action = std::move(m_action);
            deleteLater();
            if (action)
                action();
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

// The label's own minimum size while it stands in for its picture.
constexpr const char *kMinimumPropre = "tmx_minimum_propre";
// The file of the picture the label shows or waits for.
constexpr const char *kImage = "tmx_image";

} // namespace

void auPremierAffichage(QWidget *cible, const QString &genre, std::function<void()> action)
{
    if (cible == nullptr)
        return;
    const QString nom = QStringLiteral("tmx_au_premier_affichage_") + genre;
    for (QObject *ancien : cible->children())
        if (ancien->objectName() == nom)
            if (auto *attente = dynamic_cast<TAuPremierAffichage *>(ancien)) {
                cible->removeEventFilter(attente);
                attente->setParent(nullptr);
                attente->deleteLater();
            }
    if (cible->isVisible()) {
        action();
        return;
    }
    new TAuPremierAffichage(cible, nom, std::move(action));
}

namespace {
QByteArray formatDuSuffixe(const QString &chemin) { return QFileInfo(chemin).suffix().toLower().toLatin1(); }
} // namespace

QPixmap lireImage(const QString &chemin)
{
    if (std::optional<QImage> prechargee = imagePrechargee(chemin); prechargee && !prechargee->isNull())
        return QPixmap::fromImage(std::move(*prechargee));
    QImageReader lecteur(chemin, formatDuSuffixe(chemin));
    lecteur.setAutoDetectImageFormat(false);
    QImage image = lecteur.read();
    if (image.isNull())
        return QPixmap(chemin); // any other reader Qt has
    return QPixmap::fromImage(std::move(image));
}

QSize tailleImage(const QString &chemin)
{
    QImageReader lecteur(chemin, formatDuSuffixe(chemin));
    lecteur.setAutoDetectImageFormat(false);
    const QSize taille = lecteur.size();
    return taille.isValid() ? taille : QImageReader(chemin).size();
}

void imageDifferee(QLabel *label, const QString &chemin, std::function<QPixmap()> decodage)
{
    if (label == nullptr)
        return;
    // The same picture asked again (a form refreshing its controls) is
    // already there or on its way.
    if (label->property(kImage).toString() == chemin && !chemin.isEmpty())
        return;
    label->setProperty(kImage, chemin);
    // Until then the label takes the picture's size (read from the file's
    // header) as its minimum, so the form is laid out as it will be shown;
    // with the picture it gets its own minimum back.
    const QVariant propre = label->property(kMinimumPropre);
    const QSize minimum = propre.isValid() ? propre.toSize() : label->minimumSize();
    if (!label->isVisible()) {
        const QSize taille = tailleImage(chemin);
        if (taille.isValid()) {
            const QMargins marges = label->contentsMargins();
            label->setProperty(kMinimumPropre, minimum);
            label->setMinimumSize(minimum.expandedTo(
                taille + QSize(marges.left() + marges.right(), marges.top() + marges.bottom())));
        }
    }
    auPremierAffichage(label, QStringLiteral("image"), [label, chemin, minimum, decodage = std::move(decodage)] {
        if (label->property(kMinimumPropre).isValid()) {
            label->setMinimumSize(minimum);
            label->setProperty(kMinimumPropre, QVariant());
        }
        label->setPixmap(decodage ? decodage() : lireImage(chemin));
    });
}

void iconeDifferee(QAbstractButton *bouton, const QString &chemin)
{
    auPremierAffichage(bouton, QStringLiteral("icone"), [bouton, chemin] { bouton->setIcon(QIcon(lireImage(chemin))); });
}

} // namespace Platform

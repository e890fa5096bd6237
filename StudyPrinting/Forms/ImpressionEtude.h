#pragma once
// The study table print of the project page: the conduits of one type, or the
// conduits in the print order of the organisation tab, side by side, one
// floor per row, after the print options dialog (simple or complete print).
// Registers the page's commands "Colonnes Extraction", "Colonnes Amenée
// d'air" and "Imprimer les conduits dans cet ordre" at its creation. Never a
// window of its own: it prepares the table and hands the pages to the preview.
#include <QObject>

#include <cstdint>

class QWidget;
class TBatimentTmx;

class TFrmImpressionEtude : public QObject {
public:
    explicit TFrmImpressionEtude(QWidget *parent = nullptr);
    ~TFrmImpressionEtude() override;

    // The conduits of type typeColonne (0 extraction, 1 air supply) of the
    // study; nothing without such a conduit. False when nothing was printed.
    bool ImprimeConduits(TBatimentTmx *etude, uint8_t typeColonne);
    // The conduits that have a print order; nothing when none has one.
    bool ImprimeConduitsOrganises(TBatimentTmx *etude);

private:
    // typeColonne -1: the organised print.
    bool imprime(const TBatimentTmx &etude, int typeColonne);
    QWidget *m_parent = nullptr;
};

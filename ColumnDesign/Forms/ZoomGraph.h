#pragma once
// The enlarged fan curve, laid over the whole column page: the curve under
// its title, with commands to copy it to the clipboard and to close it.
#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;

class TfrmZoomGraph : public QWidget {
    Q_OBJECT
public:
    explicit TfrmZoomGraph(QWidget *page);

    // Covers the page and shows the curve.
    void AfficherZoom(const QImage &courbe);
    void FermerFond();
    void CopierClick();
    void FermerClick() { FermerFond(); }

    QImage Courbe() const { return m_courbe; }
    // "Imprimer la courbe et la page catalogue": the page's fan data sheet.
    std::function<void()> imprimer;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_imgZoom = nullptr;
    QWidget *m_imprimer = nullptr;
    QImage m_courbe;
};

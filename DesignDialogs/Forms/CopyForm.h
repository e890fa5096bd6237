#pragma once
// The curve export dialog "Impression et copie": the chart of the form that
// opened it, or one chosen among the program's exportable charts, copied to
// the clipboard, printed from its bitmap or redrawn at the printer's
// resolution, saved as a bitmap file or as a vector PDF at one, two or four
// times its size. Created once at start-up; every export tells how it went.
#include <QDialog>

#include <functional>
#include <memory>

class QButtonGroup;
class QComboBox;
class QPrinter;
class QTimer;
struct TGrapheExportable;

class TCopyForm : public QDialog {
    Q_OBJECT
public:
    explicit TCopyForm(QWidget *parent = nullptr);
    ~TCopyForm() override;

    // Asks a file name: title, last name, extension; empty when cancelled.
    using DemandeNomFichier = std::function<QString(const QString &titre, const QString &nom, const QString &extension)>;
    void setDemandeNomFichier(DemandeNomFichier demande) { m_demande = std::move(demande); }
    // The printer of the prints (set up by "Config Imprimante"), made on
    // first use: setting a printer up asks the print system for its
    // printers, which the program's start-up does not need.
    QPrinter &Imprimante();

    void FormShow();
    void ComboBox1Change(int position);
    void ActiverChoixExportCourbe(int buffer);
    void BitBtn1Click(); // "OK"
    void BitBtn2Click(); // "Config Imprimante"
    bool DemanderNomFichierBmp();
    // The vector file of the chart, a PDF.
    bool DemanderNomFichierWmf();
    void ExporterCourbe();
    int Choix() const;

    static QString TitreChoix(int choix);

protected:
    void showEvent(QShowEvent *event) override;

private:
    const TGrapheExportable *grapheChoisi() const;
    void imprime(const TGrapheExportable &graphe, bool hauteResolution);

    QButtonGroup *RadioGroup1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QTimer *Timer1 = nullptr;
    std::unique_ptr<QPrinter> m_imprimante;
    DemandeNomFichier m_demande;
};

// The run's dialog (nullptr outside its life).
TCopyForm *CopyForm();
// Remembers the form that opens the dialog (its charts are marked in the
// list), then shows the dialog modally.
void AfficherCopyForm(QWidget *appelant);

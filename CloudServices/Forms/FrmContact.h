#pragma once
// The contact box "Contact": the program's name and version and the maker's
// coordinates, with a link to its web site.
#include "StudyModel/Engine/IdentiteFabricant.h"

#include <QDialog>

#include <functional>

class QLabel;

class Tfrm_contact : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_contact(QWidget *parent = nullptr);
    ~Tfrm_contact() override;

    // Opens an address (the desktop's opener by default).
    std::function<bool(const QString &)> ouvrir;

    // The version label from the program's file version (each showing).
    void FormActivate();
    // Opens the maker's web site.
    void Label7Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_lbVer = nullptr;
};

// The maker's web site shown in the box.
inline const QString kSiteFabricant = IdentiteFabricant().Site;

// The run's dialog, made over the main window on its first use.
Tfrm_contact *frm_contact();

/*
 * Fills the About box from its form, the program picture and the version constant; OK accepts it.
 */
#include "gui/AboutDlg.h"

#include "gui/Pictures.h"
#include "platform/Version.h"

#include "ui_AboutDlg.h"

#include <QStyle>

namespace qorv::gui {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CAboutDlg>()) {
    m_ui->setupUi(this);
    // One and a half large icons: a style size of 32 gives 48.
    const int side = style()->pixelMetric(QStyle::PM_LargeIconSize) * 3 / 2;
    m_ui->icon->setPixmap(Picture(EPicture::Program).pixmap(QSize(side, side), devicePixelRatio()));
    QFont bold = m_ui->productLabel->font();
    bold.setBold(true);
    m_ui->productLabel->setFont(bold);
    m_ui->versionLabel->setText(QString("Version ") + kVersion);
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here because unique_ptr needs the complete Ui::CAboutDlg to delete it.
CAboutDlg::~CAboutDlg() = default;

} // namespace qorv::gui

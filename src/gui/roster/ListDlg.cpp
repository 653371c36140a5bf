#include "gui/roster/ListDlg.h"

#include "ui_ListDlg.h"

namespace qorv::gui {

CListDlg::CListDlg(const QString& title, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CListDlg>()) {
    m_ui->setupUi(this);
    setWindowTitle(title);
    connect(m_ui->addButton, &QPushButton::clicked, this, [this] { Add(); });
    connect(m_ui->editButton, &QPushButton::clicked, this, [this] { Edit(); });
    connect(m_ui->removeButton, &QPushButton::clicked, this, [this] { Remove(); });
    connect(m_ui->okButton, &QPushButton::clicked, this, [this] { Ok(); });
    connect(m_ui->list, &QListWidget::itemDoubleClicked, this, [this] { Activate(); });
}

CListDlg::~CListDlg() = default;

QListWidget* CListDlg::List() const {
    return m_ui->list;
}
QPushButton* CListDlg::AddButton() const {
    return m_ui->addButton;
}
QPushButton* CListDlg::EditButton() const {
    return m_ui->editButton;
}
QPushButton* CListDlg::RemoveButton() const {
    return m_ui->removeButton;
}
QPushButton* CListDlg::OkButton() const {
    return m_ui->okButton;
}

} // namespace qorv::gui

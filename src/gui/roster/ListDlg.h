#pragma once
// The list layout shared by the pickers and the move library editor: one alphabetical list
// and the buttons "&Add", "&Edit", "&Remove" and "&Ok". There is no Cancel: the close box
// and Escape close it. Each use retitles it and gives the buttons their meaning.

#include <QDialog>

#include <memory>

class QListWidget;
class QPushButton;

namespace Ui {
class CListDlg;
}

namespace qorv::gui {

class CListDlg : public QDialog {
    Q_OBJECT

public:
    CListDlg(const QString& title, QWidget* parent = nullptr);
    ~CListDlg() override;

    QListWidget* List() const;
    QPushButton* AddButton() const;
    QPushButton* EditButton() const;
    QPushButton* RemoveButton() const;
    QPushButton* OkButton() const;

protected:
    virtual void Add() {}
    virtual void Edit() {}
    virtual void Remove() {}
    virtual void Ok() { accept(); }
    // A double click on a line; the pickers add it.
    virtual void Activate() { Add(); }

private:
    std::unique_ptr<Ui::CListDlg> m_ui;
};

} // namespace qorv::gui

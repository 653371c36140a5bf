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

    // A picker's list: several lines may be selected, a "&Find:" box above it narrows the
    // list to the lines holding the typed text (letter case ignored) and selects the first
    // of them, and Return in the box or the list adds the selection instead of closing.
    // Without it the box is hidden.
    void EnableFilter();
    // Narrows the list to `text`, as typing it in the box does.
    void Filter(const QString& text);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    virtual void Add() {}
    virtual void Edit() {}
    virtual void Remove() {}
    virtual void Ok() { accept(); }
    // A double click on a line; the pickers add it.
    virtual void Activate() { Add(); }

private:
    std::unique_ptr<Ui::CListDlg> m_ui;
    bool m_filtered = false;
};

} // namespace qorv::gui

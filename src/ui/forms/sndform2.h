#pragma once

#include "ui/skin/dialogframe.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The sound file browser: the place list Drive1 (the home folder, the file system's root, mounted
// volumes), the folder list Dir1 (the current folder's parents, itself and its subfolders; a double
// click or Enter opens one), the list File1 of the sound files in the current folder that the player
// can play, and Text1, the chosen file's full path, which a click on a file fills. Test (Command2)
// and a double click on a file ask to play Text1; Stop is Command3.
class SndForm2 final : public DialogFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SndForm2)

public:
    SndForm2(const Skin &skin, const FrameOptions &options, QWidget *opener);
    ~SndForm2() override;

    QComboBox *placeList() const { return m_places; }
    QListWidget *folderList() const { return m_folders; }
    QListWidget *fileList() const { return m_files; }
    QLineEdit *fileEdit() const { return m_file; }
    QPushButton *testButton() const { return m_test; }
    QPushButton *stopButton() const { return m_stop; }

    const QString &folder() const { return m_folder; }
    // Goes to the folder and the place it lies in; a folder that does not exist is ignored and the
    // browser stays where it was.
    void showFolder(const QString &folder);

Q_SIGNALS:
    void testRequested();

private:
    void buildControls();
    void setFolder(const QString &folder);
    void fillFolders();
    void fillFiles();
    void selectPlace(const QString &place);
    void openFolder(const QListWidgetItem *item);

    QComboBox *m_places = nullptr;
    QListWidget *m_folders = nullptr;
    QListWidget *m_files = nullptr;
    QLineEdit *m_file = nullptr;
    QPushButton *m_test = nullptr;
    QPushButton *m_stop = nullptr;
    QString m_folder;
};

/*
 * Runs a small sound file browser inside a dialog frame. The constructor builds the controls,
 * fills the place list and opens the home folder. From then on m_folder holds the current folder,
 * and setFolder is the only method that assigns it; each change refills the folder list and then
 * the file list from disk. A choice in the place list, an activated folder and showFolder all lead
 * to setFolder. A click on a file writes its full path into Text1, and a double click or Test
 * emits testRequested for the controller.
 */
#include "ui/forms/sndform2.h"

#include "core/layout/twipsscale.h"
#include "core/sound/playablesound.h"
#include "core/sound/soundbrowsing.h"
#include "ui/forms/selectallonfocus.h"
#include "ui/skin/textfit.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

namespace {

// Root paths of the volumes that are both valid and ready; volumes failing either check are left
// out.
QStringList mountPoints()
{
    QStringList points;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            points.append(volume.rootPath());
    }
    return points;
}

// The folders from the root down to the folder itself.
QStringList foldersDownTo(const QString &folder)
{
    // For example, "/usr/share/sounds" gives "/", "/usr", "/usr/share", "/usr/share/sounds"; cdUp
    // fails at the root, which ends the loop.
    QStringList chain;
    QDir dir(folder);
    chain.prepend(dir.absolutePath());
    while (dir.cdUp())
        chain.prepend(dir.absolutePath());
    return chain;
}

QString folderName(const QString &path)
{
    const QString name = QDir(path).dirName();
    // A root such as "/" has an empty directory name, so the path itself is shown instead.
    return name.isEmpty() ? path : name;
}

} // namespace

SndForm2::SndForm2(const Skin &skin, const FrameOptions &options, QWidget *opener)
    : DialogFrame(DialogKind::SoundDirectory, skin, options, opener)
{
    setObjectName(QStringLiteral("SndForm2"));
    buildControls();
    placeDialogButtons(m_files->y());
    fitTexts(this);
    // Each place's item data holds its path, which showFolder reads back and the place list's
    // handler opens.
    for (const QString &place : browserPlaces(QDir::homePath(), mountPoints()))
        m_places->addItem(place, place);
    showFolder(QDir::homePath());
}

SndForm2::~SndForm2() = default;

void SndForm2::buildControls()
{
    const auto scale = TwipsScale::fromDpi(logicalDpiX(), logicalDpiY());
    const auto place = [&](QWidget *control, int left, int top, int width, int height) {
        control->setGeometry(scale.toPixels(QRect(left, top, width, height)));
    };

    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->setAccessibleName(tr("Sound files"));
    place(m_files, 600, 960, 2295, 1815);
    m_folders = new QListWidget(this);
    m_folders->setObjectName(QStringLiteral("Dir1"));
    m_folders->setAccessibleName(tr("Folders"));
    place(m_folders, 3000, 960, 2295, 1830);
    for (QListWidget *list : {m_files, m_folders})
        resetButtonsOnMouseMove(list);

    auto *types = new QComboBox(this);
    types->setObjectName(QStringLiteral("Combo1"));
    types->addItem(tr("Sounds (%1)").arg(playableSoundPatterns().join(QLatin1Char(' '))));
    types->setAccessibleName(tr("File types"));
    place(types, 600, 3000, 2295, 315);
    m_places = new QComboBox(this);
    m_places->setObjectName(QStringLiteral("Drive1"));
    m_places->setAccessibleName(tr("Places"));
    place(m_places, 3000, 3000, 2295, 315);

    m_test = new QPushButton(tr("&Test"), this);
    m_test->setObjectName(QStringLiteral("Command2"));
    place(m_test, 6120, 3240, 615, 300);
    m_stop = new QPushButton(tr("&Stop"), this);
    m_stop->setObjectName(QStringLiteral("Command3"));
    place(m_stop, 6840, 3240, 615, 300);

    auto *caption = new QLabel(tr("Sound File:"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette white = caption->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(white);
    place(caption, 480, 3645, 1095, 240);
    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("Text1"));
    m_file->setAccessibleName(tr("Sound File"));
    new SelectAllOnFocus(m_file);
    place(m_file, 1680, 3600, 5775, 285);

    // activated is emitted only for a user's choice, not for setCurrentIndex, so selectPlace
    // inside showFolder does not start a second setFolder.
    connect(m_places, &QComboBox::activated, this,
            [this](int index) { setFolder(m_places->itemData(index).toString()); });
    connect(m_folders, &QListWidget::itemActivated, this, &SndForm2::openFolder);
    connect(m_files, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem *item) { m_file->setText(pathInFolder(m_folder, item->text())); });
    connect(m_files, &QListWidget::itemDoubleClicked, this, &SndForm2::testRequested);
    connect(m_test, &QPushButton::clicked, this, &SndForm2::testRequested);
}

void SndForm2::showFolder(const QString &folder)
{
    // An empty path or one that is not a folder returns before anything changes.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    const QString clean = QDir(folder).absolutePath();
    QStringList places;
    for (int i = 0; i < m_places->count(); ++i)
        places.append(m_places->itemData(i).toString());
    // Selects the place that holds the folder; if the result is not among the places, findData
    // fails and the selection stays as it was.
    selectPlace(placeOfFolder(places, clean));
    setFolder(clean);
}

void SndForm2::selectPlace(const QString &place)
{
    const int index = m_places->findData(place);
    if (index >= 0)
        m_places->setCurrentIndex(index);
}

void SndForm2::setFolder(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return;
    // Stored as an absolute path, so the folder chain and the file list both work from one
    // normalised form.
    m_folder = QDir(folder).absolutePath();
    fillFolders();
    fillFiles();
}

void SndForm2::openFolder(const QListWidgetItem *item)
{
    setFolder(item->data(Qt::UserRole).toString());
}

void SndForm2::fillFolders()
{
    m_folders->clear();
    const QStringList chain = foldersDownTo(m_folder);
    const auto add = [this](const QString &path, qsizetype depth) {
        // Each level adds two spaces of indent; with the chain above, "sounds" is at depth 3 with
        // six spaces, and its subfolders are at depth 4 with eight.
        auto *item =
            new QListWidgetItem(QString(int(depth) * 2, QLatin1Char(' ')) + folderName(path), m_folders);
        item->setData(Qt::UserRole, path);
    };
    for (qsizetype depth = 0; depth < chain.size(); ++depth)
        add(chain[depth], depth);
    // Set before the subfolders are added, so the current row is the chain's last entry, which is
    // the current folder itself.
    m_folders->setCurrentRow(m_folders->count() - 1);
    const QDir current(m_folder);
    for (const QString &name : current.entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                 QDir::Name | QDir::IgnoreCase | QDir::LocaleAware))
        add(current.absoluteFilePath(name), chain.size());
}

void SndForm2::fillFiles()
{
    m_files->clear();
    // Lists only readable files that match the playable patterns, sorted by name with case
    // ignored.
    m_files->addItems(QDir(m_folder).entryList(playableSoundPatterns(), QDir::Files | QDir::Readable,
                                               QDir::Name | QDir::IgnoreCase | QDir::LocaleAware));
}

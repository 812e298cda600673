// The test environment: the application object, a private home and the program's base folders.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <gtest/gtest.h>
#include <memory>

class QCoreApplication;

namespace rkv_test {

class ProgramEnvironment : public ::testing::Environment
{
public:
    ProgramEnvironment(int& argc, char** argv);
    ~ProgramEnvironment() override;
    void SetUp() override;
    void TearDown() override;

    // The temporary folder that stands in for the user's home.
    static QString homeFolder();

    // The program's data folder in the checkout (the shipped default data lies below it).
    static QString checkoutDataFolder();

    // Widget tests only: the folder the program is built in (its "data" and "default_data" beside it), and the
    // folder where tests leave pictures for people to look at.
    static QString builtProgramFolder();
    static QString artefactFolder();

private:
    int& m_argc;
    char** m_argv;
    std::unique_ptr<QCoreApplication> m_app;
};

// Points g_FolderList at fresh folders under a temporary folder for the life of the object,
// and restores the previous list afterwards.
class ScopedProgramFolders
{
public:
    ScopedProgramFolders();
    ~ScopedProgramFolders();
    QString root() const { return m_root; }
    QString folder(int which) const;

private:
    QString m_root;
    QStringList m_previous;
};

}  // namespace rkv_test

#pragma once

#include "platform/formcontext.h"
#include "platform/forms.h"
#include "support/fakebrowserengine.h"
#include "support/scriptedmessageboxes.h"

#include <QByteArray>
#include <QTemporaryDir>

// A program around the game's windows for tests: its own folder for the
// answer files, scripted message boxes and a browser engine that loads
// nothing.
class GameFixture
{
public:
    GameFixture();

    FormContext context();

    QString path(const QString &fileName) const;
    void writeFile(const QString &fileName, const QByteArray &bytes) const;
    QByteArray readFile(const QString &fileName) const;

    // The fake engine the quiz window's browser runs on, once created.
    FakeBrowserEngine *engine = nullptr;

    QTemporaryDir folder;
    Forms forms;
    ScriptedMessageBoxes messages;
};

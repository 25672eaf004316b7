/*
 * Stands in for the program's modal dialogs during a test. It installs itself through
 * Dialogs::Replace on construction, and its destructor replaces it with nullptr. Each asking
 * method records its text in shown, then takes the front of its own queue through Next. When that
 * queue is empty it falls back to a default: false, Cancel, or no value. Tests fill the queues
 * before the code under test asks.
 */
#pragma once
// Answers the program's modal questions from a script and records what was shown.
#include <QStringList>

#include <deque>

#include "ui/common/Dialogs.h"

namespace rz::test {

class ScriptedDialogs : public Dialogs {
 public:
  ScriptedDialogs() { Dialogs::Replace(this); }
  ~ScriptedDialogs() override { Dialogs::Replace(nullptr); }

  std::deque<bool> answers;    // for AskYesNo and AskOkCancel, in order
  // An empty QString is an answer; only a null one cancels.
  std::deque<QString> inputs;  // a null QString cancels the box
  std::deque<std::optional<ColoredFont>> fonts;
  std::optional<ColoredFont> offeredFont;  // what the last font dialog opened with
  std::deque<std::optional<QColor>> colors;
  std::deque<Answer> threeWay;  // for AskYesNoCancel
  std::deque<QString> chosen;   // for ChooseDirectory, ChooseOpenFile and ChooseSaveFile; null cancels
  QStringList shown;            // every text shown or asked, in order

  void ShowMessageBox(const QString& text, MessageType, QWidget*) override { shown << text; }
  // AskYesNo and AskOkCancel share one queue, so interleaved questions use its answers in the
  // order they are asked.
  bool AskYesNo(const QString& text, QWidget*) override { return Next(answers, text, false); }
  bool AskOkCancel(const QString& text, const QString&, QWidget*) override {
    return Next(answers, text, false);
  }
  std::optional<QString> InputBox(const QString&, const QString& prompt, const QString&,
                                  QWidget*) override {
    // The prompt is recorded, not the title.
    const QString answer = Next(inputs, prompt, QString());
    if (answer.isNull()) return std::nullopt;
    return answer;
  }
  Answer AskYesNoCancel(const QString& text, QWidget*) override {
    return Next(threeWay, text, Answer::Cancel);
  }
  std::optional<QString> ChooseDirectory(const QString& initial, QWidget*) override {
    return Chosen(initial);
  }
  std::optional<QString> ChooseOpenFile(const QString&, const QString& initialFile, const QString&,
                                        QWidget*) override {
    return Chosen(initialFile);
  }
  std::optional<QString> ChooseSaveFile(const QString&, const QString& initialFile,
                                        const QString&, const QString&, QWidget*) override {
    return Chosen(initialFile);
  }
  std::optional<ColoredFont> ChooseFont(const ColoredFont& initial, QWidget*) override {
    // Records what the dialog opened with even when the queue is empty.
    offeredFont = initial;
    // The word "font" is recorded in shown in place of a question.
    return Next(fonts, QStringLiteral("font"), std::optional<ColoredFont>());
  }
  std::optional<QColor> ChooseColor(const QColor&, QWidget*) override {
    return Next(colors, QStringLiteral("color"), std::optional<QColor>());
  }

 private:
  // Records the initial directory or file as the shown text.
  std::optional<QString> Chosen(const QString& initial) {
    const QString answer = Next(chosen, initial, QString());
    if (answer.isNull()) return std::nullopt;
    return answer;
  }
  template <typename T>
  T Next(std::deque<T>& queue, const QString& text, T answer) {
    shown << text;
    if (!queue.empty()) {
      answer = std::move(queue.front());
      queue.pop_front();
    }
    return answer;
  }
};

}  // namespace rz::test

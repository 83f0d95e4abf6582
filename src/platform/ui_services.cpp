// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui_services.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include "platform/application.h"

namespace kelvorn {

namespace {
// A box over a window that is not shown yet (start-up) centres on the screen.
QWidget* Owner(QWidget* parent) { return parent && parent->isVisible() ? parent : nullptr; }
}  // namespace

bool UiServices::ShowInformation(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Information, KelvornApplication::Title(), text, QMessageBox::Ok, Owner(parent));
  // Box texts may come from a peer (a winner's nick): never read as markup.
  box.setTextFormat(Qt::PlainText);
  return box.exec() == QMessageBox::Ok;
}

void UiServices::OpenInformation(QWidget* parent, const QString& text, std::function<void(bool)> closed) {
  QWidget* owner = Owner(parent);
  auto* box = new QMessageBox(QMessageBox::Information, KelvornApplication::Title(), text, QMessageBox::Ok, owner);
  box->setTextFormat(Qt::PlainText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Over its window only; with none shown yet, over the application.
  box->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  QObject::connect(box, &QMessageBox::finished, box, [closed = std::move(closed)](int result) {
    if (closed) RunGuarded([&] { closed(result == QMessageBox::Ok); });
  });
  box->open();
}

bool UiServices::Question(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Question, KelvornApplication::Title(), text, QMessageBox::Yes | QMessageBox::No,
                  Owner(parent));
  box.setTextFormat(Qt::PlainText);
  // A slip of the Return key keeps the game.
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void UiServices::ShowError(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, KelvornApplication::Title(), text, QMessageBox::Ok, Owner(parent));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

std::optional<QString> UiServices::GetOpenFileName(QWidget* parent, const OpenDialogOptions& options) {
  QFileDialog dialog(parent, options.Title);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(options.MustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setNameFilters(options.Filters);
  if (!options.DefaultSuffix.isEmpty()) dialog.setDefaultSuffix(options.DefaultSuffix);
  if (!options.FileName.isEmpty()) dialog.selectFile(options.FileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

int UiServices::ExecModal(QDialog& dialog) { return dialog.exec(); }

void UiServices::OpenUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

}  // namespace kelvorn

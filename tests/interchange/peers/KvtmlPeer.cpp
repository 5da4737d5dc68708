// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opens a KVTML file with KDE's own vocabulary library, as KWordQuiz and
// Parley do, and prints what it found: the title, the number of
// identifiers, then each entry of the lessons as
// "translation 0 text TAB translation 1 text TAB translation 0 comment".
// Built against Qt 5 (the library's), apart from the rest of the tests.

#include <KEduVocDocument>
#include <KEduVocExpression>
#include <KEduVocLesson>
#include <QCoreApplication>
#include <QUrl>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvtml-peer FILE.kvtml\n");
    return 2;
  }
  KEduVocDocument doc;
  const int rc = doc.open(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])), KEduVocDocument::FileOpenReadOnly);
  if (rc != KEduVocDocument::NoError) {
    std::fprintf(stderr, "kvtml-peer: %s\n", KEduVocDocument::errorDescription(rc).toUtf8().constData());
    return 1;
  }
  std::printf("title: %s\nidentifiers: %d\n", doc.title().toUtf8().constData(), doc.identifierCount());
  for (KEduVocExpression* e : doc.lesson()->entries(KEduVocContainer::Recursive)) {
    const auto text = [e](int i) { return e->translation(i)->text().toUtf8(); };
    std::printf("%s\t%s\t%s\n", text(0).constData(), text(1).constData(),
                e->translation(0)->comment().toUtf8().constData());
  }
  return 0;
}

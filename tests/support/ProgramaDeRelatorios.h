#pragma once

// What every report screen test sets up around the program: a program folder of its own and the
// report runner's hooks that keep the previews and the opened files for the test to read.

#include "platform/report/ControleRelatorio.h"
#include "platform/report/Definicao.h"
#include "shell/Relatorio.h"
#include "support/Tela.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace qv::test {

// A program folder for the test, made the program's: "Relatorios" with the workbook template the
// exports fill, and "Planilhas". The report definitions are built in.
inline std::unique_ptr<QTemporaryDir> pastaDeRelatorios()
{
    auto pasta = std::make_unique<QTemporaryDir>();
    QDir(pasta->path()).mkpath(QStringLiteral("Relatorios"));
    QDir(pasta->path()).mkpath(QStringLiteral("Planilhas"));
    QFile::copy(QStringLiteral(QUORVEL_SOURCE_DIR "/relatorios/ZUvezoza.xlsx"), pasta->filePath(QStringLiteral("Relatorios/ZUvezoza.xlsx")));
    report::definePastaPrograma(pasta->path());
    return pasta;
}

// The program's hooks first, then the test's in place of some of them: each preview window goes to
// `janelas` (not shown), each file the program would open goes to `abertos`, no progress window.
// Returns the hooks as they were, for the test to put back.
inline report::GanchosRelatorio ganchosDeTeste(QList<QWidget*>& janelas, QStringList& abertos)
{
    report::CSTRELATORIO();
    auto& g = report::ganchos();
    report::GanchosRelatorio antes = g;
    g.apresenta = [&janelas](QWidget* w) { janelas.append(w); };
    g.progresso = [](QWidget*) { return std::unique_ptr<report::Progresso>(); };
    g.abreArquivo = [&abertos](const QString& arquivo) { abertos.append(arquivo); };
    return antes;
}

// Selects exactly these lines (by id, the item data) in a line list.
inline void marca(QListWidget* lista, std::initializer_list<int> ids)
{
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setSelected(std::find(ids.begin(), ids.end(), lista->item(i)->data(Qt::UserRole).toInt()) != ids.end());
}
// The same in a report form's line list (lstProcessos).
inline void marca(QWidget* form, std::initializer_list<int> ids)
{
    marca(acha<QListWidget>(form, QStringLiteral("lstProcessos")), ids);
}

}  // namespace qv::test

#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace qv {
class Preenchimento;
}

namespace qv::dados {
class RetratoLinha;
}

namespace qv::reg {

class frmZIRArmador;
class GradeLista;

// The small editors of a shipping line's own tables (a handling band, a transport value, a price-table
// item, ...): opened from the line's edit form, which stays disabled while one is open and is enabled
// again, and brought forward, when it closes. An editor works on the line that form shows.
class EditorArmador : public QWidget {
    Q_OBJECT
public:
    EditorArmador(frmZIRArmador* armador, const QString& nome, const QString& titulo);
    ~EditorArmador() override;

    frmZIRArmador* armador() const { return armador_; }

protected:
    // The button frame (Gravar and the closing button) under the content.
    void montaJanela(QWidget* conteudo, const QString& nomeSair = QStringLiteral("cmdSair"),
                     const QString& textoSair = QStringLiteral("&Sair"));
    virtual void gravar() = 0;
    void closeEvent(QCloseEvent* e) override;

    // The editor's fill place (Preenchimento.h). A number box shows the list's stored value as
    // `mostrado`; while it still shows it the save takes the stored number itself (a sign or decimals
    // the box does not show), else what `le` reads of the text. A stored null shows `mostrado` and is
    // read from the text, as the box was before.
    Preenchimento* preenchimento() const { return preenchimento_; }
    void preencheNumero(QLineEdit* caixa, const QVariant& guardado, const QString& mostrado);
    std::optional<double> numeroLido(const QLineEdit* caixa, const std::function<std::optional<double>()>& le) const;

    QPushButton* cmdGravar = nullptr;
    QPushButton* cmdSair = nullptr;

private:
    void liberaArmador();
    QPointer<frmZIRArmador> armador_;
    Preenchimento* preenchimento_ = nullptr;
};

// Opens an editor of the line's edit form as a child window, 300 twips down the main window.
void abreEditorArmador(frmZIRArmador* armador, EditorArmador* editor);

// An editor shows its row from one of the line form's lists, read when that list was last read. Each
// of these columns whose stored value (in the snapshot just taken) differs from the list's current row
// is kept in the snapshot as the list shows it: the row changed since the list was read, and a save of
// the list's old values over that change is refused.
void confrontaComLista(dados::RetratoLinha& retrato, const GradeLista* lista, const QStringList& colunas);

}  // namespace qv::reg

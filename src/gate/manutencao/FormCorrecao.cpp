/*
 * Steps that the gate-in and gate-out corrections run alike: the checks of a box that loses the
 * focus, the test of the corrected moment, and the writes made outside the main save. Three
 * members tie them together: gravar_, which the checks switch, preenchimento_, which knows what
 * the load put in each box, and retrato_, the visit's row as last read. barraGravarSair has to run
 * before any check, because it creates the button that marcaFalha and limpaFalhas use without a
 * null test. Look-ups that throw end in mostraFalha and leave the form open.
 */
#include "gate/manutencao/FormCorrecao.h"

#include "common/Ampulheta.h"
#include "common/Campos.h"
#include "common/Datas.h"
#include "common/Janela.h"
#include "common/ParCodigoNome.h"
#include "common/Preenchimento.h"
#include "common/Teclado.h"
#include "common/Texto.h"
#include "common/Validadores.h"
#include "gate/manutencao/frmManut.h"
#include "registers/frmBloqueioPlaca.h"
#include "shell/frmPrincipal.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace qv::manutencao {

FormCorrecao::FormCorrecao(qint64 crunId, QString numero, const QString& nome, const QString& titulo, QWidget* pai)
    : QWidget(pai), crunId_(crunId), numero_(std::move(numero))
{
    setObjectName(nome);
    setWindowTitle(titulo);
    preenchimento_ = new Preenchimento(this);
    // Kept apart from the load's own, so that novaConsulta in confereCpf concerns the driver's
    // name alone and not the stored values the save reads back.
    motoristaDoCpf_ = new Preenchimento(this);
}

void FormCorrecao::atualizaListaDeVisitas()
{
    frmPrincipal* p = principal();
    if (!p)
        return;
    // The cast also gives null when no list is open, and then there is nothing to rebuild.
    if (auto* lista = qobject_cast<frmManut*>(p->formularioAberto(QStringLiteral("frmManut")))) {
        lista->Mostra_Grid();
        lista->Lista_Grid();
    }
}

bool FormCorrecao::reprocessaEdi(const QString& pergunta, const QList<dados::CarimboEdi>& carimbos,
                                 const std::function<void(db::Connection&)>& tambem)
{
    if (!pergunta.isEmpty() && !qv::pergunta(pergunta))
        return false;
    // Lives outside the transaction's callback because a missing visit is no failure there: the
    // callback returns normally, gravaNoBanco can answer true, and only achou tells the two
    // outcomes apart.
    bool achou = false;
    const bool gravou = gravaNoBanco([&](db::Connection& c) {
        achou = dados::carimbaEdi(c, crunId_, carimbos);
        // Leaves before `tambem`, so that no log row is written for a visit that was not stamped.
        if (!achou)
            return;
        if (tambem)
            tambem(c);
    });
    if (gravou && !achou) {
        aviso(dados::kVisitaCorrigidaNaoExiste);
        return false;
    }
    return gravou && achou;
}

bool FormCorrecao::gravaNaVisita(const std::function<void(db::Connection&)>& escreve)
{
    // The form's own change becomes part of the visit as it shows it: its later Gravar compares with
    // the row as this change left it.
    dados::RetratoLinha depois;
    const bool gravou = Gravacao(this)
                            .grava([&](db::Connection& c) {
                                escreve(c);
                                // Read after `escreve` and in the same transaction, so that it
                                // holds this form's change and nothing a later commit of another
                                // workstation brings.
                                depois = retrato_.releitura(c);
                            })
                            .executa();
    // Replaced only after the commit: a refused or failed write leaves the earlier row as the one
    // to compare with.
    if (gravou)
        retrato_ = depois;
    return gravou;
}

QPair<QPushButton*, QPushButton*> FormCorrecao::barraGravarSair(QBoxLayout* raiz)
{
    auto* barra = new QHBoxLayout;
    gravar_ = novoBotao(this, QStringLiteral("cmdGravar"), QStringLiteral("&Gravar"));
    QPushButton* sair = novoBotao(this, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));
    barra->addWidget(gravar_);
    barra->addWidget(sair);
    barra->addStretch();
    raiz->addLayout(barra);
    // Only Sair is wired here; the caller connects Gravar through the returned pair (Gravar first,
    // Sair second).
    connect(sair, &QPushButton::clicked, this, [this] { fechaFormulario(this); });
    return {gravar_, sair};
}

void FormCorrecao::marcaFalha(bool falhou) { gravar_->setEnabled(!falhou); }

void FormCorrecao::limpaFalhas() { gravar_->setEnabled(true); }

int FormCorrecao::atividadeEscolhida(const ComboNome* cbo)
{
    return cbo->currentIndex() >= 0 ? cbo->currentData().toInt() : 0;
}

void FormCorrecao::preencheAtividades(ComboNome* cbo, QList<QPair<int, QString>> (*lista)(db::Connection&, const QString&))
{
    // Taken before the clear, which would empty an editable combo's text as well.
    const QString texto = cbo->currentText();
    try {
        // Read before the combo is emptied, so that a failed query leaves its entries as they
        // were.
        const auto atividades = lista(banco(), texto);
        cbo->clear();
        for (const auto& [id, nome] : atividades)
            cbo->addItem(nome, id);
        // Qt selects the first entry added to an empty combo. Without this reset, merely opening
        // the list would leave an activity chosen, and novaAtividade would take it.
        cbo->setCurrentIndex(-1);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

void FormCorrecao::confereAtividade(QLineEdit* txtAtiv, ComboNome* cbo, bool (*daCorrecao)(int))
{
    const QString t = txtAtiv->text().trimmed();
    if (t.isEmpty())
        return;
    // Text that is no number becomes 0 ("3x" gives 0) and goes through the same two tests as any
    // other code.
    const int id = t.toInt();
    try {
        const bool relacionada = daCorrecao(id);
        // The name is looked up only for a code of the form's kind, so a missing name stands for
        // both refusals and `relacionada` picks the message.
        const std::optional<QString> nome = relacionada ? dados::nomeDaAtividade(banco(), id) : std::nullopt;
        if (!nome) {
            aviso(relacionada ? QStringLiteral("Atividade não Cadastrada !") : QStringLiteral("Atividade não Relacionado para Entrada !"));
            cbo->clear();
            txtAtiv->clear();
            return;
        }
        cbo->clear();
        cbo->addItem(*nome, id);
        cbo->setCurrentIndex(0);
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

int FormCorrecao::novaAtividade(QLineEdit* txtAtiv, const ComboNome* cbo)
{
    const int nova = atividadeEscolhida(cbo);
    // With "2" in the box and 4 chosen, the box becomes "4" and 4 is answered; a second call then
    // finds them equal and answers 0.
    if (nova == 0 || nova == txtAtiv->text().trimmed().toInt())
        return 0;
    txtAtiv->setText(QString::number(nova));
    txtAtiv->setEnabled(false);
    return nova;
}

void FormCorrecao::conferePlaca(QLineEdit* txtPlaca, bool voltaFoco)
{
    const QString t = normaliza(txtPlaca->text());
    if (t.isEmpty())
        return;
    // Written back before the validation, so that a valid plate stays in the box in its normalised
    // form.
    txtPlaca->setText(t);
    if (!ValidaPlaca(t)) {
        aviso(QStringLiteral("Placa Invalida !"));
        txtPlaca->clear();
        if (voltaFoco)
            txtPlaca->setFocus();
    }
}

void FormCorrecao::confereCpf(QLineEdit* txtRg, QLineEdit* txtMotorista)
{
    // "123.456.789-09" becomes "12345678909", the form in which the checks and the look-up below
    // receive it.
    QString t = txtRg->text();
    for (const QChar ch : {QLatin1Char('\''), QLatin1Char('-'), QLatin1Char('.'), QLatin1Char(' ')})
        t.remove(ch);
    t = t.trimmed().toUpper();
    txtRg->setText(t);
    // Each check starts from nothing: the driver an earlier CPF found goes, name and id.
    motoristaDoCpf_->novaConsulta();
    // Comes before the return for an empty box, so that clearing the CPF also drops the earlier
    // driver's id.
    txtMotorista->setProperty("tag", QVariant());
    if (t.isEmpty())
        return;
    if (!ValidaCPF(t)) {
        aviso(QStringLiteral("Numero do CPF invalido !"));
        txtRg->clear();
        txtRg->setFocus();
        return;
    }
    try {
        Ampulheta a;
        const bool bloqueado = reg::MotoristaBloqueado(t);
        marcaFalha(bloqueado);
        if (bloqueado)
            txtRg->clear();
        if (const auto m = dados::motoristaAtivoDaCorrecao(banco(), txtRg->text())) {
            // A null name leaves the box as it was; a blank one empties it.
            motoristaDoCpf_->preenche(txtMotorista, m->second ? QVariant(*m->second) : QVariant(), Preenchimento::Modo::NovaLinha);
            txtMotorista->setProperty("tag", QString::number(m->first));
        }
    } catch (const std::exception& e) {
        mostraFalha(e);
    }
}

bool FormCorrecao::exigido(ParCodigoNome* par, const QString& mensagem)
{
    if (par->temEscolha())
        return true;
    aviso(mensagem);
    return false;
}

QDateTime FormCorrecao::momentoMostrado(const QWidget* data, const QWidget* hora, const QDateTime& lido) const
{
    // Both boxes must be untouched, since the stored moment replaces date and time together. It is
    // kept under the time box: a stored 10:15:42 shown as 10:15 comes back with its 42 seconds,
    // while changing either box gives `lido`.
    if (preenchimento_->intocada(data) && preenchimento_->intocada(hora))
        return preenchimento_->valor(hora, lido).toDateTime();
    return lido;
}

QString FormCorrecao::guardadoOuLido(const QWidget* caixa, const QString& lido) const
{
    const QVariant v = preenchimento_->texto(caixa, lido);
    // A stored null counts as nothing to restore, and the text read from the box is used.
    return v.isNull() ? lido : v.toString();
}

bool FormCorrecao::confereMomento(const MomentoCorrigido& m, QDateTime& momento) const
{
    // A time that is no time must not become midnight of the day.
    const QTime h = QTime::fromString(textoMascarado(m.hora), QStringLiteral("HH:mm"));
    momento = QDateTime(m.data->date(), h);
    // The stored moment is put back before the two comparisons below, so that they test the very
    // value the save will write.
    if (h.isValid() && momento.isValid())
        momento = momentoMostrado(m.data, m.hora, momento);
    if (!h.isValid() || !momento.isValid()) {
        aviso(m.horaInvalida);
        m.hora->setFocus();
        return false;
    }
    // Compared with the server's clock, not the workstation's. With the server at 14:30, a typed
    // 14:30 passes and 14:31 is refused.
    if (momento > aoMinuto(banco().agoraServidor())) {
        aviso(m.futuro);
        m.data->setFocus();
        return false;
    }
    // The rule is called only for a visit with a pre-registration; with `precadId` 0 the pointer
    // is never used.
    if (m.precadId > 0 && !m.depoisDoPreCadastro(banco(), m.precadId, momento)) {
        aviso(m.antesDoPreCadastro);
        return false;
    }
    return true;
}

void FormCorrecao::ligaCamposComuns(ComboNome* cboAtividade, QList<QPair<int, QString>> (*lista)(db::Connection&, const QString&),
                                    std::function<void()> muda, QLineEdit* txtPlaca, bool placaVoltaFoco, QLineEdit* txtRg,
                                    QLineEdit* txtMotorista)
{
    connect(cboAtividade, &ComboNome::abrindoLista, this, [cboAtividade, lista] { preencheAtividades(cboAtividade, lista); });
    // Qt emits activated only for the user's own choice, so the entry confereAtividade selects by
    // code does not run `muda`. The activity code box is not wired here; that is left to the form.
    connect(cboAtividade, qOverload<int>(&QComboBox::activated), this, [muda = std::move(muda)](int) { muda(); });
    aoPerderFoco(txtPlaca, [txtPlaca, placaVoltaFoco](QWidget*) { conferePlaca(txtPlaca, placaVoltaFoco); });
    aoPerderFoco(txtRg, [this, txtRg, txtMotorista](QWidget*) { confereCpf(txtRg, txtMotorista); });
}

}  // namespace qv::manutencao

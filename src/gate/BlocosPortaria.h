#pragma once

// The blocks every gate screen is made of, each built once here: the container (number, type, tare,
// MGW, month of manufacture), the truck and its driver (carrier, plate, CPF, name), and the movement's
// date and time from the server clock. A block creates its controls (with the control names the gate
// screens use) under the form's frame; the form places them in its own order and wires what is its own.
//
// The checks that run when a field loses the focus are the blocks': a form calls them again (the
// container checks fill a box and then run its check) and reads what they accepted.

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QLineEdit;
class QPushButton;
class QWidget;

namespace qv {

class ComboNome;
class ParCodigoNome;

namespace dados {
struct UnidadeRegistrada;
}

namespace portaria {

// The container: txtCntr (at most 11 characters, F4 pastes the last accepted number), the type pair
// txtTpCntr / cboTpCntr, txtTara (4 digits), txtMGW (5 digits) and rozDTManuf ("##/####", MM/YYYY).
class BlocoContainer : public QObject {
    Q_OBJECT
public:
    struct Opcoes {
        // Type codes a number of 10 characters or fewer may have (a genset, a power pack).
        QStringList tiposDeNumeroCurto;
        // Off: a number of 10 characters or fewer goes with any type, and no type is refused for it.
        bool regraDoTipo = true;
        // The name a typed type code shows ("TYPE_DESC", as the list does, or "TYPE_NOME").
        QString nomeDoTipoDigitado = QStringLiteral("TYPE_DESC");
        // The name the type list shows (always ordered and searched by "TYPE_DESC").
        QString nomeDoTipoListado = QStringLiteral("TYPE_DESC");
        // The types listed and accepted (empty: every row of the register).
        QString condicaoDoTipo = QStringLiteral("TYPE_COMPLETED is null");
        // The short-number type rule runs whenever a type row becomes chosen and also after a focus
        // loss of the type box that chose none (an empty box, a code not found).
        bool regraDoTipoAoSair = false;
        // The title of the type rule's "Numero do Container errado !".
        QString tituloDaRegraDoTipo = QStringLiteral("Importante !");
        // The title of the tare box's own warning on a refused key.
        QString tituloDaTara = QStringLiteral("Importante !");
        // F4 pastes the last accepted number into txtCntr (screens that copy no number have it off).
        bool colaComF4 = true;
        // The tare box takes only what SoNumeros lets pass (off: any key; the save judges the text).
        bool filtraTara = true;
        // The tare box's own warning after "Campo numérico." (empty: "Somente numero !").
        QString avisoDaTara;
        // The MGW box takes only what SoNumeros lets pass, with "Somente numero !" (off: any key).
        bool filtraMgw = true;
    };
    BlocoContainer(QWidget* pai, Opcoes opcoes);

    QLineEdit* txtCntr;
    QLineEdit* txtTpCntr;
    ComboNome* cboTpCntr;
    QLineEdit* txtTara;
    QLineEdit* txtMGW;
    QLineEdit* rozDTManuf;
    ParCodigoNome* tipo;

    // The container box's text as the gate screens hold it (upper case, trimmed, no apostrophes).
    QString numero() const;
    // The gate-in test of a cleaned number: 11 characters are tested for their form ("Número errado !")
    // and check digit ("Digito errado !"; the table digit for owner "HLCU"); exactly 10 pass untested;
    // fewer are refused ("Numero errado !"). Empty when the number passes.
    static QString falhaDoNumero(const QString& numero);
    // Whether a type code may go with a number of 10 characters or fewer.
    bool tipoDeNumeroCurto(const QString& codigo) const;

    // The month of manufacture: nothing typed ("__/____"), and the first day of the month typed (invalid
    // when the box names no month).
    bool fabricacaoVazia() const;
    QDate fabricacao() const;
    void limpaFabricacao();

    // The unit's register row shown: tare, type and MGW where the row has them, and its month of
    // manufacture.
    void mostraUnidade(const dados::UnidadeRegistrada& u);
    void mostraUnidade(const QVariant& tara, const QString& typeCode, const QVariant& payload, const QDate& fabricacao);

    // The unit of a stored visit a correction shows: tare, MGW and month as stored. A value the visit's
    // unit lacks empties its box (nothing of the unit shown before stays), but for a box the clerk typed
    // into himself since it was last filled: what he typed stays.
    void mostraUnidadeGravada(const QVariant& tara, const QVariant& payload, const QDate& fabricacao);

    // Empties number, tare, type, MGW and month of manufacture.
    void limpa();

private:
    // A type chosen (from the list or by its code) for a short number must be one of the allowed codes:
    // "Numero do Container errado !" and the focus goes to the container box.
    void regraDoTipo();

    Opcoes opcoes_;
};

// The truck and its driver: the carrier pair txtCodTransp / cboTransp (carriers in use, listed only after
// part of a name is typed), txtPlaca (10 characters, letters, digits, "/", "\" and "-"), txtRg (the CPF,
// 15 characters) and txtMotorista (40 characters).
class BlocoMotorista : public QObject {
    Q_OBJECT
public:
    // The order of the CPF check's two tests: the carrier chosen, then the CPF valid, or the other way;
    // or the CPF alone (the carrier is not asked for).
    enum class Ordem { TransportadoraPrimeiro, CpfPrimeiro, SoCpf };
    BlocoMotorista(QWidget* pai, QPushButton* gravar, Ordem ordem);

    QLineEdit* txtCodTransp;
    ComboNome* cboTransp;
    QLineEdit* txtPlaca;
    QLineEdit* txtRg;
    QLineEdit* txtMotorista;
    ParCodigoNome* transportadora;

    // The plate's own test: the plate is cleaned (trimmed, upper case, no apostrophes) and written back;
    // a plate that is not blank and not a valid plate shows "Placa Invalida !", the box is emptied and
    // takes the focus back, and the answer is false.
    bool conferePlaca();
    // The driver check (the CPF box's focus loss): the CPF cleaned and written back; the carrier and
    // the CPF tested; a blocked driver shows the blocked-driver notice, disables Gravar and empties the
    // CPF; a free driver enables Gravar and is looked up ("CPF Não Cadastrado !" when no active driver
    // has the CPF; otherwise his name goes into txtMotorista).
    void confereCpf();
    // The driver the CPF check found (MOTO_ID); 0 when none. Forgotten as soon as the CPF changes.
    qint64 motoId() const { return motoId_; }
    // A driver loaded with a visit (correction): his CPF, id and name.
    void mostraMotorista(const QString& cpf, qint64 motoId, const QString& nome);

    // A screen's own test that runs after the CPF is cleaned and before anything else (a release asks
    // for the container first): false stops the check there (the test has told why).
    void exigeAntes(std::function<bool()> teste) { antes_ = std::move(teste); }
    // A CPF that no active driver has is emptied after "CPF Não Cadastrado !" (else it stays).
    void limpaCpfNaoCadastrado(bool limpa) { limpaNaoCadastrado_ = limpa; }
    // An invalid CPF is told and then offered to the clerk: "Deseja continuar com o Numero ( ... ) ? "
    // (Yes keeps it and the check goes on with it; No empties the box). Off: the box is emptied at once.
    void perguntaCpfInvalido(bool pergunta) { perguntaInvalido_ = pergunta; }
    // A CPF that no active driver has is told ("CPF Não Cadastrado !"); off, it passes in silence and
    // the name box keeps what it shows.
    void avisaCpfNaoCadastrado(bool avisa) { avisaNaoCadastrado_ = avisa; }
    // An invalid CPF empties the name box too (else the name stays).
    void limpaNomeComCpfInvalido(bool limpa) { limpaNomeInvalido_ = limpa; }
    // Which rows of the register answer the CPF: the active drivers not removed (MOTO_ATIVO and
    // MOTO_COMPLETED empty), the active ones whatever MOTO_COMPLETED holds, or every row.
    enum class Procura { AtivosNaoRemovidos, Ativos, Todos };
    void procuraMotoristas(Procura p) { procura_ = p; }
    // The title of the plate's own "Placa Invalida !".
    void tituloDaPlaca(const QString& titulo) { tituloPlaca_ = titulo; }
    // Leaving the CPF box for `sair` (the screen's Sair button) checks nothing.
    void naoConfereAoSair(QWidget* sair) { sair_ = sair; }
    // The CPF check drops "-", "." and blanks besides the apostrophes (off: only the apostrophes, so a
    // CPF typed with its punctuation is tested as typed).
    void tiraPontuacaoDoCpf(bool tira) { tiraPontuacao_ = tira; }

    // The save's CPF check (FormPortaria::confereCpfAoGravar): the refusal of a CPF box empty after
    // trimming ("Por favor digite o CPF do Motorista !" unless set), and whether the save tests the CPF
    // with ValidaCPF at all. The test takes the box's text as typed, so blanks around the number make it
    // invalid; an invalid CPF is offered to the clerk as on leaving the box when perguntaCpfInvalido is on.
    void cpfVazioAoGravar(const QString& mensagem) { cpfVazioAoGravar_ = mensagem; }
    void validaCpfAoGravar(bool valida) { validaAoGravar_ = valida; }
    const QString& cpfVazioAoGravar() const { return cpfVazioAoGravar_; }
    bool validaCpfAoGravar() const { return validaAoGravar_; }
    bool perguntaCpfInvalido() const { return perguntaInvalido_; }

    // Empties plate, CPF and name (the carrier is the form's to keep or clear).
    void limpa();

private:
    QPointer<QPushButton> gravar_;
    Ordem ordem_;
    qint64 motoId_ = 0;
    QString cpfDoMotorista_;
    std::function<bool()> antes_;
    bool limpaNaoCadastrado_ = false;
    bool perguntaInvalido_ = false;
    bool avisaNaoCadastrado_ = true;
    bool limpaNomeInvalido_ = false;
    Procura procura_ = Procura::AtivosNaoRemovidos;
    bool tiraPontuacao_ = true;
    QPointer<QWidget> sair_;
    QString tituloPlaca_ = QStringLiteral("Importante !");
    QString cpfVazioAoGravar_ = QStringLiteral("Por favor digite o CPF do Motorista !");
    bool validaAoGravar_ = true;
};

// The movement's date and time: rozDTPEntrada ("##/##/####") and rozHora ("##:##"), proposed from the
// server clock and checked as they lose the focus.
class BlocoDataHora : public QObject {
    Q_OBJECT
public:
    // How the date check treats the focus: leaving it for Limpar or Sair checks nothing, and an empty
    // box is told without taking the focus back (Tolerante); or every move is checked and an empty or
    // wrong date takes the focus back (Estrita); or leaving it for Limpar or Sair, or leaving it empty,
    // checks nothing, and a wrong date takes the focus back (VaziaPassa).
    enum class Verificacao { Tolerante, Estrita, VaziaPassa };
    BlocoDataHora(QWidget* pai, Verificacao verificacao, QWidget* cmdLimpar, QWidget* cmdSair);

    QLineEdit* rozDTPEntrada;
    QLineEdit* rozHora;

    // PreencheDataHora: the server's date and time (never the workstation's).
    void preenche();
    // The typed date and time together, to the minute; invalid when they do not form one.
    QDateTime dataHora() const;
    void mostra(const QDateTime& quando);

private:
    void confereData(QWidget* novoFoco);
    void confereHora();

    Verificacao verificacao_;
    QPointer<QWidget> cmdLimpar_, cmdSair_;
};

}  // namespace portaria
}  // namespace qv

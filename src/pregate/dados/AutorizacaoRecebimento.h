#pragma once

// The damage authorisation of import returns: the queue of open import-return pre-registrations that
// wait for someone to say who pays for the damage (PRECAD_AUTOR 'F'), the reads of the authorisation
// form (the pre-registration with its registers, the signed term file, the payer's register rows) and
// its save, one transaction: the decision on the pre-registration, the term address on the payer's
// register row, the two log rows and the line's automatic rules, which have the last word on it.

#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qv::dados {

// ---------------------------------------------------------------------------------------------------
// The queue

// One pre-registration of the queue. Texts trimmed, empty when null.
struct PreCadAguardandoAutorizacao {
    qint64 id = 0;              // PRECAD_ID
    QDateTime data;             // PRECAD_DATA
    QString tempo;              // time since PRECAD_DATA by the server's clock (Dialect::tempoDecorrido)
    QString placa, transportadora, cliente, container, typeCode, armCode;
};

// The open import returns (PRECAD_TIPO 0) still without a receipt authorisation ('F') whose carrier,
// importer, ship, container type and line are registered, oldest first, of every depot. The elapsed
// time runs to the server's clock, or to `agora` when given (a moment of the server's clock, for tests).
QList<PreCadAguardandoAutorizacao> preCadastrosAguardandoAutorizacao(db::Connection& c,
                                                                     const std::optional<QDateTime>& agora = std::nullopt);

// ---------------------------------------------------------------------------------------------------
// The form's reads

// The pre-registration as the authorisation form shows it. Texts trimmed, empty when null.
struct PreCadParaAutorizacao {
    qint64 id = 0;
    QString container, typeNome, motorista, placa, navNome, viagem, portNome, marca;
    QDateTime data;                           // PRECAD_DATA
    qint64 armId = 0, transpId = 0, clienteId = 0;
    QString armCode, armNome, transpNome, clienteNome;
    std::optional<double> tara, payload;      // CNTR_TARA, CNTR_PAYLOAD
    std::optional<QString> cargCode;          // CARG_CODE (null: no cargo shown)
    QString cargNome;
    bool termoDoc = false, termoFoto = false; // ARM_TERMO_DOC, ARM_TERMO_FOTO = 'T'
    std::optional<QString> moeda;             // ARM_MOEDA_ARM
    // What was stored of the authorisation.
    std::optional<QString> tpPagador;         // PRECAD_TP_PAGADOR
    std::optional<qint64> pagadorId;          // PRECAD_PAGADOR_ID
    QDate dataPagamento;                      // PRECAD_DT_CONFIG_PAG; invalid when null
    QDateTime dataAutorizacao;                // PRECAD_DT_AUTORIZACAO; invalid when null
    std::optional<QString> contato;           // PRECAD_AUT_CONTATO
    std::optional<double> valor;              // PRECAD_VL_AVARIA
};
// nullopt when the row is gone or its carrier, type, ship, importer, line or unit register row is missing.
std::optional<PreCadParaAutorizacao> preCadastroParaAutorizacao(db::Connection& c, qint64 precadId);

// The signed term file (TERMO), written by another program.
struct TermoDoPreCadastro {
    QString caminho;                // TERMO_CAMINHO, trimmed
    std::optional<QString> nome;    // TERMO_NOME_ARQUIVO, trimmed; null when the row has none
};
std::optional<TermoDoPreCadastro> termoDoPreCadastro(db::Connection& c, qint64 precadId);

// A client's or carrier's register row as the payer area shows it. Nullable texts as stored (the form
// trims them); `emailTermo` is the term address, `email` the general one (clients only).
struct RegistroPagador {
    qint64 id = 0;
    QString nome;
    std::optional<QString> endereco, cidade, estado, cep, inscricao, telefone, fax, cnpj, email, emailTermo;
};
std::optional<RegistroPagador> clientePorId(db::Connection& c, qint64 id);
// The first client whose CLIENTE_CNPJ is exactly the text (punctuation and blanks included).
std::optional<RegistroPagador> clientePorCnpj(db::Connection& c, const QString& cnpj);
std::optional<RegistroPagador> transportadoraPorId(db::Connection& c, qint64 id);
std::optional<RegistroPagador> transportadoraPorCnpj(db::Connection& c, const QString& cnpj);

struct ArmadorPagador {
    qint64 id = 0;
    QString nome;
    std::optional<QString> cnpj;   // ARM_CNPJ as stored
};
// The first line of that code, whatever its state.
std::optional<ArmadorPagador> armadorPorCodigo(db::Connection& c, const QString& armCode);
// The first active, not removed line whose ARM_CNPJ is exactly the text.
std::optional<ArmadorPagador> armadorAtivoPorCnpj(db::Connection& c, const QString& cnpj);

// Another party ("Outros") is a customs broker: PRECAD_PAGADOR_ID of a payer '4' holds its DESP_ID, the
// id every screen that shows the payer reads. The form finds the party by its CNPJ in the client
// register; its broker is the first not removed DESPACH row with exactly that CNPJ (none: no id).
std::optional<qint64> despachantePorCnpj(db::Connection& c, const QString& cnpj);
// The broker's DESP_CNPJ as stored; nullopt when the row is gone or holds none.
std::optional<QString> cnpjDoDespachante(db::Connection& c, qint64 despId);

// ---------------------------------------------------------------------------------------------------
// The save

inline const QString kRotinaAutorizacao = QStringLiteral("Aut.Receb - Talvik");
inline const QString kTelaAutorizacao = QStringLiteral("Aut.Receb");
inline const QString kPreCadastroSemRegistro =
    QStringLiteral("Pré-Cadastro não encontrado, foi excluído por outra estação. A autorização não foi gravada !");

// Where the term address goes.
enum class RegistroDoTermo { Nenhum, Cliente, Transportadora };

// Everything the save writes, taken from the form before the transaction.
struct AutorizacaoDaTela {
    qint64 precadId = 0;
    QString autor;                    // 'L', or 'E' with the line as payer
    QString clienteTipo, tpPagador;   // PRECAD_CLIENTE_TIPO, PRECAD_TP_PAGADOR
    std::optional<qint64> pagadorId;  // PRECAD_PAGADOR_ID; null for a payer still to be decided
    // Without `comDados` (payer still to be decided) the stored dates, contact and value stay.
    bool comDados = true;
    QDateTime autorizacao;            // PRECAD_DT_AUTORIZACAO; invalid: kept
    QString contato;                  // PRECAD_AUT_CONTATO
    QDate pagamento;                  // PRECAD_DT_CONFIG_PAG; invalid: kept
    double valor = 0;                 // PRECAD_VL_AVARIA
    RegistroDoTermo registro = RegistroDoTermo::Nenhum;
    QString cnpj;                     // the register row is the first one with exactly this CNPJ
    QString emailTermo;               // upper case, trimmed, no apostrophes; empty writes null
    QString placa, numero, usuario;   // the log rows
};

// The writes, inside the caller's transaction: the pre-registration (PRECAD_DT_INCLUSAO from the
// server's clock), the term address, the two log rows (plate, then unit) and the line's automatic
// rules, which then decide over the clerk's 'L' or 'E' (AutorizacaoAutomaticaPreCad): free ('T'), the
// line pays ('L', the line as payer) or, when they refuse, the clerk's decision as saved. Their clock is the server's, or `agora` (a moment of the server's
// clock, for tests). A pre-registration that no longer exists is a Recusa (kPreCadastroSemRegistro):
// nothing written.
void gravaAutorizacaoRecebimento(db::Connection& c, const AutorizacaoDaTela& a, const std::optional<QDateTime>& agora = std::nullopt);

}  // namespace qv::dados

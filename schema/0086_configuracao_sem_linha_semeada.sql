-- Esquema 0086: a configuracao comeca vazia; a primeira linha e a que o administrador cria.
--
-- O esquema inicial semeava a linha CONF_ID 1, sem deposito, sem dados da empresa e com o contador
-- de intercambio em 0. Num banco novo ela sai aqui. Num banco em uso so ela sai, e so enquanto
-- estiver como foi semeada: sem deposito, sem empresa e sem ter numerado movimento nenhum. Uma linha
-- que ja deu numeros fica onde esta (tira-la, ou mexer no contador de outra linha, daria outra vez
-- numeros de intercambio ja gravados); nenhuma outra linha e tocada.

DELETE FROM CONFIGURACAO
 WHERE CONF_ID = 1
   AND DEPOT_ID IS NULL
   AND CONF_APELIDO IS NULL
   AND CONF_FIRMA IS NULL
   AND COALESCE(CONF_INTERCAMBIO, 0) = 0;

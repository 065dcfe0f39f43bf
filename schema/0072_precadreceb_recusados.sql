-- Esquema 0072: a consulta de recusas de devolucoes le so os pre-cadastros recusados.
--
-- O filtro por periodo da consulta busca os pre-cadastros de recebimento fechados e recusados pela
-- aplicacao operacional, pela data do pre-cadastro. O indice de data de 0002 traz todos os
-- pre-cadastros do periodo, um por entrada da historia: este so tem os recusados, e o custo segue as
-- recusas do periodo. O filtro por container usa o indice do numero de 0002.
CREATE INDEX IX_PRECADRECEB_RECUSADO_DATA ON PRECADRECEB (PRECAD_DATA)
    WHERE PRECAD_RECUSA = 'T' AND PRECAD_COMPLETED = 'T';

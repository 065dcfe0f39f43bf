-- Esquema 0104: o armador a que pertence um local de avaria.
--
-- Nas estimativas das linhas de codigo "HSDx" e "HSUDx" o codigo de local digitado no item so acha os
-- locais daquela linha (REPARO_LOCAL.ARM_ID); as outras linhas, e a lista de locais de todas, continuam
-- a ver todos. Nenhuma tela do programa grava a coluna: os locais de cada linha vem preenchidos de fora.
ALTER TABLE REPARO_LOCAL ADD COLUMN ARM_ID INTEGER;

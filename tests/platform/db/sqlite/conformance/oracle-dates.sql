-- MONTHS_BETWEEN, NEXT_DAY and the limits of a date. SYSDATE is Tuesday 15/12/2026.

-- MONTHS_BETWEEN: the fraction counts days in a 31-day month
SELECT ROUND(MONTHS_BETWEEN(TO_DATE('02/02/1995', 'DD/MM/YYYY'), TO_DATE('01/01/1995', 'DD/MM/YYYY')), 8) FROM DUAL
=> 1.03225806

-- MONTHS_BETWEEN: the same day of the month gives whole months, whatever the times
SELECT MONTHS_BETWEEN(TO_DATE('15/03/2026 18:00', 'DD/MM/YYYY HH24:MI'), TO_DATE('15/01/2026 06:00', 'DD/MM/YYYY HH24:MI')) FROM DUAL
=> 2

-- MONTHS_BETWEEN: two last days of months give whole months
SELECT MONTHS_BETWEEN(TO_DATE('30/04/2026', 'DD/MM/YYYY'), TO_DATE('31/03/2026', 'DD/MM/YYYY')), MONTHS_BETWEEN(TO_DATE('28/02/2026', 'DD/MM/YYYY'), TO_DATE('31/01/2026', 'DD/MM/YYYY')) FROM DUAL
=> 1 | 1

-- MONTHS_BETWEEN: an earlier first date gives a negative count
SELECT MONTHS_BETWEEN(TO_DATE('01/01/2026', 'DD/MM/YYYY'), TO_DATE('01/03/2026', 'DD/MM/YYYY')) FROM DUAL
=> -2

-- MONTHS_BETWEEN: the times count in the fraction
SELECT ROUND(MONTHS_BETWEEN(TO_DATE('16/01/2026 12:00', 'DD/MM/YYYY HH24:MI'), TO_DATE('15/01/2026', 'DD/MM/YYYY')), 10) FROM DUAL
=> 0.0483870968

-- NEXT_DAY: the first later day of that name in the session's language, the time kept
SELECT TO_CHAR(NEXT_DAY(SYSDATE, 'SEXTA-FEIRA'), 'DD/MM/YYYY HH24:MI:SS') FROM DUAL
=> '18/12/2026 14:30:45'

-- NEXT_DAY: the same day of the week is a week later
SELECT TO_CHAR(NEXT_DAY(TRUNC(SYSDATE), 'TERÇA-FEIRA'), 'DD/MM/YYYY') FROM DUAL
=> '22/12/2026'

-- NEXT_DAY: the abbreviation is enough, in any case
SELECT TO_CHAR(NEXT_DAY(TRUNC(SYSDATE), 'dom'), 'DD/MM/YYYY') FROM DUAL
=> '20/12/2026'

-- NEXT_DAY: a name of another language is not a day
SELECT NEXT_DAY(SYSDATE, 'MONDAY') FROM DUAL
=> error ORA-01846

-- A date past 31/12/9999 is refused
SELECT TO_CHAR(TO_DATE('31/12/9999', 'DD/MM/YYYY') + 1, 'DD/MM/YYYY') FROM DUAL
=> error ORA-01841

-- ADD_MONTHS past 31/12/9999 is refused
SELECT ADD_MONTHS(TO_DATE('15/12/9999', 'DD/MM/YYYY'), 1) FROM DUAL
=> error ORA-01841

-- A Julian day beyond 31/12/9999 is refused
SELECT TO_DATE('5373485', 'J') FROM DUAL
=> error ORA-01854

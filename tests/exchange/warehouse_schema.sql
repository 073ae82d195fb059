-- A stand-in for the data warehouse in the upload tests: the stored procedures
-- the upload calls, recording every call they receive, and the cells they hold.
-- A load of the figure 666.66 fails, as a warehouse that refuses a cell would.

CREATE SCHEMA p_utils;

-- Every call, in the order received (rolled back with the caller's transaction).
CREATE TABLE p_utils.calls (
    id bigserial PRIMARY KEY,
    proc text NOT NULL,
    period numeric, region_id numeric, form varchar, section_no numeric, line_no varchar,
    column_no varchar, data numeric, is_denominator numeric, dimension_id numeric);

-- The warehouse's cells.
CREATE TABLE p_utils.cells (
    period numeric, region_id numeric, form varchar, section_no numeric, line_no varchar,
    column_no varchar, data numeric, is_denominator numeric, dimension_id numeric);

CREATE PROCEDURE p_utils.delete_data_from_form_reg(
    nbeg_period numeric, nregion_id numeric, ccode_of_form varchar, ndimension_id numeric)
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO p_utils.calls (proc, period, region_id, form, dimension_id)
    VALUES ('delete', nbeg_period, nregion_id, ccode_of_form, ndimension_id);
    DELETE FROM p_utils.cells
    WHERE period = nbeg_period AND region_id = nregion_id AND form = ccode_of_form AND dimension_id = ndimension_id;
END $$;

CREATE PROCEDURE p_utils.LoadData(
    nbeg_period numeric, nregion_id numeric, ccode_of_form varchar, nsection_no numeric, cline_no varchar,
    ccolumn_no varchar, ndata numeric, nis_denominator numeric, ndimension_id numeric)
LANGUAGE plpgsql AS $$
BEGIN
    IF ndata = 666.66 THEN
        RAISE EXCEPTION 'хранилище отвергло ячейку: строка %, графа %', cline_no, ccolumn_no;
    END IF;
    INSERT INTO p_utils.calls (proc, period, region_id, form, section_no, line_no, column_no, data,
                               is_denominator, dimension_id)
    VALUES ('load', nbeg_period, nregion_id, ccode_of_form, nsection_no, cline_no, ccolumn_no, ndata,
            nis_denominator, ndimension_id);
    INSERT INTO p_utils.cells VALUES (nbeg_period, nregion_id, ccode_of_form, nsection_no, cline_no, ccolumn_no,
                                      ndata, nis_denominator, ndimension_id);
END $$;

-- Registration of regions.
CREATE SEQUENCE s_id START 1000;
CREATE TABLE v_region (
    region_id numeric PRIMARY KEY, economic_region_id numeric, federal_district_id numeric, name varchar NOT NULL);

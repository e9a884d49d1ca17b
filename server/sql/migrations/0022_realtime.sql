-- Change feed for live queries. A published table carries a row trigger that
-- announces each change with pg_notify on channel "lumivra_realtime". The
-- notice holds the primary key only (plus, for deletes, the old values of
-- small non-text columns so filters can still match a row that is gone): rows
-- can be far larger than NOTIFY's 8000-byte payload, and the server re-reads
-- each row as every subscriber, so row-level security decides who sees it.

create schema if not exists realtime;

create table realtime.published_tables (
  relid regclass primary key,
  key_columns text[] not null,
  filter_columns text[] not null
);

create or replace function realtime.notify_change() returns trigger
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  key_count int := TG_ARGV[0]::int;
  row_data jsonb := case when TG_OP = 'DELETE' then to_jsonb(OLD) else to_jsonb(NEW) end;
  keys jsonb := '{}'::jsonb;
  old_values jsonb := '{}'::jsonb;
  i int;
begin
  for i in 1 .. key_count loop
    keys := keys || jsonb_build_object(TG_ARGV[i], row_data -> TG_ARGV[i]);
  end loop;
  if TG_OP = 'DELETE' then
    for i in key_count + 1 .. TG_NARGS - 1 loop
      old_values := old_values || jsonb_build_object(TG_ARGV[i], row_data -> TG_ARGV[i]);
    end loop;
  end if;
  perform pg_notify('lumivra_realtime', jsonb_build_object(
    'schema', TG_TABLE_SCHEMA, 'table', TG_TABLE_NAME, 'type', TG_OP,
    'keys', keys, 'old', old_values,
    'ts', to_char(clock_timestamp() at time zone 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.US"Z"'))::text);
  return null;
end
$$;

-- Publishes a table (idempotent): select realtime.publish_table('public.messages');
create or replace function realtime.publish_table(target regclass) returns void
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  keys text[];
  filters text[];
  arguments text;
  key_match text;
begin
  select array_agg(a.attname::text order by array_position(i.indkey::int2[], a.attnum))
    into keys
    from pg_index i
    join pg_attribute a on a.attrelid = i.indrelid and a.attnum = any (i.indkey)
   where i.indrelid = target and i.indisprimary;
  if keys is null then
    raise exception 'Table % has no primary key', target;
  end if;
  select coalesce(array_agg(c.attname order by c.attnum), '{}')
    into filters
    from (select a.attname::text as attname, a.attnum
            from pg_attribute a
           where a.attrelid = target and a.attnum > 0 and not a.attisdropped
             and a.atttypid in ('uuid'::regtype, 'int2'::regtype, 'int4'::regtype, 'int8'::regtype,
                                'bool'::regtype, 'date'::regtype, 'timestamptz'::regtype, 'timestamp'::regtype)
             and not (a.attname::text = any (keys))
           order by a.attnum
           limit 32) c;
  insert into realtime.published_tables (relid, key_columns, filter_columns)
  values (target, keys, filters)
  on conflict (relid) do update set key_columns = excluded.key_columns, filter_columns = excluded.filter_columns;
  select string_agg(quote_literal(x), ', ') into arguments
    from unnest(array[array_length(keys, 1)::text] || keys || filters) x;
  -- The table's reader: the row by key as each subscriber sees it (see
  -- visible_rows). Static SQL, so its plan stays cached while subscribers of
  -- one role follow each other.
  select string_agg(format('t.%I = (keys ->> %L)::%s', a.attname, a.attname,
                           format_type(a.atttypid, a.atttypmod)), ' and ')
    into key_match
    from unnest(keys) k
    join pg_attribute a on a.attrelid = target and a.attname = k;
  execute format($create$
    create or replace function realtime.%I(keys jsonb, roles text[], claims text[],
                                           filter_columns text[], filter_values text[])
      returns table (subscriber int, record jsonb)
      language plpgsql
    as $reader$
    declare
      found jsonb;
      current_role_name text := '';
      i int;
    begin
      for i in 1 .. coalesce(array_length(roles, 1), 0) loop
        continue when roles[i] is null or roles[i] not in ('anon', 'authenticated', 'service_role');
        continue when not pg_catalog.has_table_privilege(roles[i], %L::regclass, 'SELECT');
        if roles[i] <> current_role_name then
          perform pg_catalog.set_config('role', roles[i], true);
          current_role_name := roles[i];
        end if;
        perform pg_catalog.set_config('request.jwt.claims', claims[i], true);
        found := (select pg_catalog.to_jsonb(t) from %s t where %s);
        if found is not null and (filter_columns[i] is null or found ->> filter_columns[i] = filter_values[i]) then
          subscriber := i;
          record := found;
          return next;
        end if;
      end loop;
      perform pg_catalog.set_config('role', 'none', true);
      perform pg_catalog.set_config('request.jwt.claims', '', true);
    end
    $reader$ $create$, 'rows_' || target::oid, target, target, key_match);
  execute format('revoke all on function realtime.%I(jsonb, text[], text[], text[], text[]) from public',
                 'rows_' || target::oid);
  execute format('grant execute on function realtime.%I(jsonb, text[], text[], text[], text[]) to authenticator',
                 'rows_' || target::oid);
  execute format('drop trigger if exists lumivra_realtime_changes on %s', target);
  execute format('create trigger lumivra_realtime_changes after insert or update or delete on %s'
                 ' for each row execute function realtime.notify_change(%s)', target, arguments);
end
$$;

-- The row identified by `keys` as each subscriber sees it: subscriber i runs
-- as roles[i] with claims[i] (and its own optional "column = value" filter).
-- Returns one row per subscriber that may read it. Only the server's own
-- login may call this: it switches roles.
create or replace function realtime.visible_rows(target regclass, keys jsonb, roles text[], claims text[],
                                                 filter_columns text[], filter_values text[])
  returns table (subscriber int, record jsonb)
  language plpgsql
as $$
begin
  if to_regprocedure(format('realtime.%I(jsonb, text[], text[], text[], text[])', 'rows_' || target::oid)) is null then
    return;
  end if;
  return query execute format('select * from realtime.%I($1, $2, $3, $4, $5)', 'rows_' || target::oid)
    using keys, roles, claims, filter_columns, filter_values;
end
$$;

revoke all on function realtime.notify_change() from public;
revoke all on function realtime.publish_table(regclass) from public;
revoke all on function realtime.visible_rows(regclass, jsonb, text[], text[], text[], text[]) from public;
grant usage on schema realtime to authenticator;
grant select on realtime.published_tables to authenticator;
grant execute on function realtime.visible_rows(regclass, jsonb, text[], text[], text[], text[]) to authenticator;

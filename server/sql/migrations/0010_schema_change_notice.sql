-- Running servers cache the exposed schema (tables, columns, keys, functions).
-- Every DDL command tells them to read it again.
create or replace function public.lumivra_notify_schema_change() returns event_trigger
  language plpgsql
as $$
begin
  perform pg_notify('lumivra_schema', '');
end
$$;

-- Event triggers need a superuser; without one the servers still reload
-- when a request names something they have not seen.
do $$
begin
  if (select rolsuper from pg_roles where rolname = current_user) then
    drop event trigger if exists lumivra_schema_change;
    create event trigger lumivra_schema_change on ddl_command_end
      execute function public.lumivra_notify_schema_change();
  end if;
end
$$;

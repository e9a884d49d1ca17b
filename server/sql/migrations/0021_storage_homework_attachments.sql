-- Bucket "homework-attachments": object names are "<homework id>/<file name>".
-- The teacher who owns the homework uploads, replaces, removes and reads; the
-- students of the homework's class read (they open files through signed links,
-- which are only issued to callers who may read the object).

insert into storage.buckets (id, name, public)
values ('homework-attachments', 'homework-attachments', false)
on conflict (id) do nothing;

-- Dynamic SQL keeps this independent of the order in which the homework
-- tables are created: without them nobody is allowed anything.
create or replace function storage.homework_attachment_allowed(object_name text, for_write boolean)
  returns boolean
  language plpgsql stable security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  caller uuid := auth.uid();
  homework_id uuid;
  allowed boolean := false;
begin
  if caller is null or to_regclass('public.homework') is null then
    return false;
  end if;
  begin
    homework_id := split_part(object_name, '/', 1)::uuid;
  exception when invalid_text_representation then
    return false;
  end;
  execute 'select exists (select 1 from public.homework where id = $1 and teacher_id = $2)'
    into allowed using homework_id, caller;
  if allowed or for_write or to_regclass('public.teacher_class_students') is null then
    return allowed;
  end if;
  execute 'select exists (select 1 from public.homework h
                          join public.teacher_class_students s on s.class_id = h.class_id
                          where h.id = $1 and s.student_id = $2)'
    into allowed using homework_id, caller;
  return allowed;
end
$$;
revoke all on function storage.homework_attachment_allowed(text, boolean) from public;
grant execute on function storage.homework_attachment_allowed(text, boolean) to authenticated, service_role;

create policy homework_attachments_read on storage.objects for select to authenticated
  using (bucket_id = 'homework-attachments' and storage.homework_attachment_allowed(name, false));

create policy homework_attachments_upload on storage.objects for insert to authenticated
  with check (bucket_id = 'homework-attachments' and owner = auth.uid()
              and storage.homework_attachment_allowed(name, true));

create policy homework_attachments_replace on storage.objects for update to authenticated
  using (bucket_id = 'homework-attachments' and storage.homework_attachment_allowed(name, true))
  with check (bucket_id = 'homework-attachments' and owner = auth.uid()
              and storage.homework_attachment_allowed(name, true));

create policy homework_attachments_remove on storage.objects for delete to authenticated
  using (bucket_id = 'homework-attachments' and storage.homework_attachment_allowed(name, true));
